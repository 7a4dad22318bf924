#!/usr/bin/env bash
# Installs the build given as $1 under a fresh prefix, then starts each program from there on an
# empty program folder and a per-user store of its own. OrvaneTD, stopped by SIGTERM while its
# first-start disclaimer is up, must end normally having saved its placement and the history.
set -uo pipefail
build=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -KILL "$p" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
# Under the sanitizers the programs' leak report would cover every library's allocations left at
# exit; this test is about the install and the end's saves, the unit tests check for leaks.
[ -n "${ASAN_OPTIONS:-}" ] && export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install"
for f in bin/OrvaneTD bin/Trellin share/OrvaneTD/CalyxExA.mdb share/OrvaneTD/catalogue.key \
         share/OrvaneTD/Help/Orvel.html; do
  [ -e "$work/prefix/$f" ] || fail "the install lacks $f"
done

# Starts program $1 on the program folder $2; returns once the folder is seeded (the program's
# signal handling is in place by then), leaving the process id in $pid.
start() {
  HOME="$work/user-$1" XDG_CONFIG_HOME="$work/user-$1/.config" ORVANE_HOME="$2/" \
    "$work/prefix/bin/$1" >"$work/$1.log" 2>&1 &
  pid=$!
  pids+=("$pid")
  for _ in $(seq 1 300); do
    [ -f "$2/Catalogue.key" ] && [ -f "$2/CalyxExA.mdb" ] && [ -f "$2/Help/Orvel.html" ] && return 0
    kill -0 "$pid" 2>/dev/null || { cat "$work/$1.log"; fail "$1 ended at start"; }
    sleep 0.1
  done
  fail "$1 did not seed $2"
}

start OrvaneTD "$work/home-orvane"
sleep 1
kill -TERM "$pid"
wait "$pid"
rc=$?
[ "$rc" -eq 0 ] || { cat "$work/OrvaneTD.log"; fail "OrvaneTD ended with $rc after SIGTERM"; }
grep -q '^\[FormPosMDI_Orvane\]' "$work/home-orvane/Orvel.INI" || fail "no placement saved"
[ -f "$work/home-orvane/HistoryLogs/HistoryLogsPlotv3.TXT" ] || fail "no history written"

start Trellin "$work/home-trellin"
sleep 1
kill -0 "$pid" 2>/dev/null || { cat "$work/Trellin.log"; fail "Trellin did not keep running"; }
echo "both programs start from the install; SIGTERM saved OrvaneTD's placement and history"
