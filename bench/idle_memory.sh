#!/usr/bin/env bash
# Resident memory of the idle program, measured on the program itself: OrvaneTD started under a
# virtual display (Xvfb and openbox) on a synthetic catalogue, with no window of its own opened;
# its VmRSS a few seconds after its main window shows, the wall time from its start to that window
# and the processor time the start took. Each run starts from a fresh program folder and a fresh
# settings folder. A benchmark to run by hand, not a test.
#
#   bench/idle_memory.sh [-b BUILD] [-n RUNS] [-g GLASSES] [-d DISPLAY] [-s SETTLE] [-o OUT] [-w WRAP]
#
#   -b  build folder holding bin/OrvaneTD and data/orvane_catalogue_builder (default build/release;
#       make it a Release build)
#   -n  number of starts (default 5)
#   -g  glasses in the synthetic catalogue (default 30000)
#   -d  display for the program (default :99): Xvfb and openbox are started there unless it runs;
#       no other OrvaneTD may show on it
#   -s  seconds to wait after the main window shows (default 5)
#   -o  folder to keep each run's /proc/PID/smaps_rollup and smaps in (default: not kept)
#   -w  command the program is started under, e.g. "heaptrack -o /tmp/idle"; its figures then
#       hold the tool's own memory (default none)
#
# The catalogue is built once per call by the project's generator (the benches' seed) with a
# throw-away password written to the program folder's key file. The one-time disclaimer is marked
# as seen in the settings file, so that no box waits for an answer; the what's-new note shows as on
# any start. The wall time follows the machine's load; the processor time much less so.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/release"
runs=5
glasses=30000
display=":99"
settle=5
out=""
wrapper=""
while getopts "b:n:g:d:s:o:w:" opt; do
    case $opt in
    b) build=$(cd "$OPTARG" && pwd) ;;
    n) runs=$OPTARG ;;
    g) glasses=$OPTARG ;;
    d) display=$OPTARG ;;
    s) settle=$OPTARG ;;
    o) out=$OPTARG ;;
    w) wrapper=$OPTARG ;;
    *) sed -n '8,20p' "$0" >&2; exit 2 ;;
    esac
done

program="$build/bin/OrvaneTD"
builder="$build/data/orvane_catalogue_builder"
for tool in "$program" "$builder"; do
    [[ -x $tool ]] || { echo "idle_memory: $tool is missing; build $build first" >&2; exit 1; }
done
for tool in Xvfb openbox xdotool xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "idle_memory: $tool is not installed" >&2; exit 1; }
done
[[ -n $out ]] && mkdir -p "$out"

work=$(mktemp -d "${TMPDIR:-/tmp}/idle_memory.XXXXXX")
xvfb_pid="" wm_pid="" program_pid=""
cleanup() {
    [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# The catalogue, with a password of its own for this call only.
umask 077
head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n' >"$work/Catalogue.key"
echo >>"$work/Catalogue.key"
"$builder" --synthetic "$glasses" --seed 20240611 --key "$work/Catalogue.key" --out "$work/CalyxExA.mdb"
umask 022

export DISPLAY=$display
# A display already running (with its window manager) is used as it is.
if ! xdpyinfo >/dev/null 2>&1; then
    Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.05; done
    xdpyinfo >/dev/null 2>&1 || { echo "idle_memory: Xvfb did not start on $display" >&2; exit 1; }
    openbox >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
fi

now_ms() { echo $(($(date +%s%N) / 1000000)); }
field_kib() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$2/status"; }
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }

rss=() starts=() cpus=()
for run in $(seq "$runs"); do
    home="$work/home$run"
    mkdir -p "$home" "$work/settings$run"
    cp "$work/CalyxExA.mdb" "$work/Catalogue.key" "$home/"
    printf '[InitialMessages]\r\nIntro=0\r\n' >"$home/Orvel.INI"

    start=$(now_ms)
    # shellcheck disable=SC2086
    ORVANE_HOME="$home/" ORVANE_SETTINGS_DIR="$work/settings$run" $wrapper "$program" >"$work/log$run" 2>&1 &
    program_pid=$!
    # The main window's caption ends in the version; the splash has no such caption.
    shown=""
    while [[ -z $shown ]]; do
        shown=$(xdotool search --onlyvisible --name 'OrvaneTD [0-9]+\.' 2>/dev/null | head -1 || true)
        if ! kill -0 "$program_pid" 2>/dev/null; then
            echo "idle_memory: the program ended before its main window showed:" >&2
            cat "$work/log$run" >&2
            exit 1
        fi
        if (($(now_ms) - start > 120000)); then echo "idle_memory: no main window in 120 s" >&2; exit 1; fi
        [[ -z $shown ]] && sleep 0.01
    done
    shown_ms=$(($(now_ms) - start))
    # Under a wrapper the program is its child.
    pid=$program_pid
    if [[ -n $wrapper ]]; then pid=$(pgrep -n -P "$program_pid" -f "$program" || pgrep -n -f "^$program"); fi
    # The processor time the start took (user and system, every thread): less moved by other
    # work on the machine than the wall time.
    cpu_ms=$(awk -v tick="$(getconf CLK_TCK)" '{ sub(/^.*\) /, ""); print int(($12 + $13) * 1000 / tick) }' "/proc/$pid/stat")
    sleep "$settle"
    vm=$(field_kib VmRSS "$pid") anon=$(field_kib RssAnon "$pid") file=$(field_kib RssFile "$pid")
    shmem=$(field_kib RssShmem "$pid")
    if [[ -n $out ]]; then
        cp "/proc/$pid/smaps_rollup" "$out/smaps_rollup.$run"
        cp "/proc/$pid/smaps" "$out/smaps.$run"
    fi
    printf 'run %d: main window after %d ms (%d ms processor); VmRSS %s MiB (anonymous %s, files %s, shared %s)\n' \
        "$run" "$shown_ms" "$cpu_ms" "$(mib "$vm")" "$(mib "$anon")" "$(mib "$file")" "$(mib "$shmem")"
    rss+=("$vm") starts+=("$shown_ms") cpus+=("$cpu_ms")
    kill "$pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    rm -rf "$home" "$work/settings$run"
done

summary() {  # name unit scale values...
    local name=$1 unit=$2 scale=$3
    shift 3
    printf '%s\n' "$@" | sort -n | awk -v n="$name" -v u="$unit" -v s="$scale" '
        { v[NR] = $1 / s }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%s: median %.1f %s, min %.1f, max %.1f over %d runs\n", n, m, u, v[1], v[NR], NR }'
}
echo "at $glasses glasses, ${settle} s after the main window showed:"
summary "resident" MiB 1024 "${rss[@]}"
summary "start to main window" ms 1 "${starts[@]}"
summary "processor time to main window" ms 1 "${cpus[@]}"
