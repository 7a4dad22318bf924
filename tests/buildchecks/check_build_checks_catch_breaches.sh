#!/usr/bin/env bash
# The include check and the check of unused dependencies (cmake/IncludeCheck.cmake,
# scripts/check-includes.sh) and the checks of the libraries without widgets
# (cmake/WidgetFree.cmake) on a small tree: each breach is caught where it is, and what is allowed
# passes.
set -uo pipefail
cmake_dir=$1
check_includes=$2
tree=$(dirname "$0")/tree
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "$1"
  [ -f "$work/log" ] && cat "$work/log"
  failures=$((failures + 1))
}

configure() {  # configure <breach>: configures the tree into $work/<breach>
  cmake -S "$tree" -B "$work/$1" -G Ninja -DORVANE_CMAKE_DIR="$cmake_dir" -DBREACH="$1" >"$work/log" 2>&1
}

# The include check: exactly the undeclared includes, whatever their spelling, nothing of what is
# allowed. The same tree holds the libraries without widgets that compile Qt Widgets or Print
# Support headers.
if ! configure compile; then
  fail "the tree does not configure:"
else
  bash "$check_includes" "$work/compile/manifest.txt" "$tree" >"$work/log" 2>&1 &&
    fail "the include check passed a tree with breaches:"
  expected_includes=(
    'leaf/Leaf.cpp:2: includes "base/Base.h" of base, which leaf does not declare'
    'stray/Stray.cpp:1: includes "top/Top.h" of top, which stray does not declare'
    'orphan/Orphan.cpp:1: includes "base/Unlisted.h", which no library lists'
    'spelled/Spelled.cpp:2: includes <top/Top.h> of top, which spelled does not declare'
    'spelled/Spelled.cpp:3: includes "./top/TopOnly.h" (that is top/TopOnly.h) of top, which spelled does not declare'
    'spelled/Spelled.cpp:4: includes "../base/Base.h" (that is base/Base.h) of base, which spelled does not declare'
    'pair/PairCore.cpp:2: includes "PairWindow.h" (that is pair/PairWindow.h) of pair_windows, which pair_core does not declare')
  for expected in "${expected_includes[@]}"; do
    grep -qF "$expected" "$work/log" || fail "the include check missed: $expected"
  done
  [ "$(grep -c ': includes ' "$work/log")" -eq "${#expected_includes[@]}" ] ||
    fail "the include check reported more than the ${#expected_includes[@]} breaches:"

  # A library without widgets that uses Qt Gui builds; one that includes a Qt Widgets or Print
  # Support header, directly or through a dependency's header, does not.
  cmake --build "$work/compile" --target clean_core headercheck_clean_core >"$work/log" 2>&1 ||
    fail "a library without widgets that uses Qt Gui failed:"
  cmake --build "$work/compile" --target widgets_core printer_core indirect_core -- -k 0 >"$work/log" 2>&1 &&
    fail "libraries without widgets compiled Qt Widgets headers:"
  for expected in 'IncludesWidgets.cpp' 'IncludesPrintSupport.cpp' 'IncludesThroughHeader.cpp'; do
    grep -q "$expected" "$work/log" || fail "the compile check missed $expected:"
  done
  grep -q 'error: #error "A library without widgets .* includes a Qt Widgets header' "$work/log" ||
    fail "no Qt Widgets message in the failed compile:"
  grep -q 'error: #error "A library without widgets .* includes a Qt Print Support header' "$work/log" ||
    fail "no Qt Print Support message in the failed compile:"

  # A header that no .cpp of its library includes is compiled too: the library alone builds, the
  # build stops at the header.
  cmake --build "$work/compile" --target headeronly_core >"$work/log" 2>&1 ||
    fail "the library with a header that none of its .cpp includes did not build alone:"
  cmake --build "$work/compile" -- -k 0 >"$work/log" 2>&1 &&
    fail "the build passed a header without widgets that reaches Qt Widgets:"
  grep -q 'FAILED: .*headercheck_headeronly_core' "$work/log" ||
    fail "the build did not stop at the header check of headeronly_core:"
  grep -q 'headeronly/Widgety.h.*' "$work/log" && grep -q 'error: #error "A library without widgets .* includes a Qt Widgets header' "$work/log" ||
    fail "the failed header check does not name the header and the widget rule:"
fi

# The check of unused dependencies, on the tree built without breaches: exactly the declarations
# of which nothing is included or called.
if ! configure unused || ! cmake --build "$work/unused" >>"$work/log" 2>&1; then
  fail "the tree without breaches does not build:"
else
  bash "$check_includes" --unused "$work/unused/manifest.txt" "$tree" >"$work/log" 2>&1 &&
    fail "the check of unused dependencies passed a tree with two:"
  expected_unused=(
    'starter declares registrar but uses nothing of it'
    'orphan declares base but uses nothing of it')
  for expected in "${expected_unused[@]}"; do
    grep -qF "$expected" "$work/log" || fail "the check of unused dependencies missed: $expected"
  done
  [ "$(grep -c ' declares ' "$work/log")" -eq "${#expected_unused[@]}" ] ||
    fail "the check of unused dependencies reported more than the ${#expected_unused[@]}:"
fi

# Linking Qt Widgets through a dependency fails the configuration, naming the road.
if configure link; then
  fail "a library without widgets that links Qt Widgets was not caught:"
elif ! grep -q 'linked_core -> widgety -> Qt6::Widgets' "$work/log"; then
  fail "the configuration failed, but not naming the library that links Qt Widgets:"
fi

[ "$failures" -eq 0 ]
