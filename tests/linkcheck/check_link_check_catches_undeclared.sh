#!/usr/bin/env bash
# The link check (cmake/LinkCheck.cmake) on a small tree: a library that calls another without
# declaring it fails the build, and the same library with the dependency declared builds.
set -uo pipefail
cmake_dir=$1
tree=$(dirname "$0")/tree
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

build() {  # build <ON|OFF>: configures and builds the tree with DECLARE set so
  rm -rf "$work/build"
  cmake -S "$tree" -B "$work/build" -G Ninja -DORVANE_CMAKE_DIR="$cmake_dir" -DDECLARE="$1" >"$work/log" 2>&1 &&
    cmake --build "$work/build" >>"$work/log" 2>&1
}

if build OFF; then
  echo "an undeclared dependency was not caught"
  failures=$((failures + 1))
elif ! grep -q 'linkcheck_user' "$work/log"; then
  echo "the build failed, but not in the check of the library with the undeclared dependency:"
  cat "$work/log"
  failures=$((failures + 1))
fi
if ! build ON; then
  echo "a tree whose dependencies are declared failed:"
  cat "$work/log"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
