#!/usr/bin/env bash
# Fails when a library's source or header includes a project header ("folder/File.h") that its
# declared dependencies do not give it. The manifest (written at configure time by
# cmake/IncludeCheck.cmake) names, for every library, the libraries whose headers it may include
# (itself, its direct dependencies and, through them, what each passes on publicly: the same set
# CMake hands its include paths through) and the files it owns: its sources, the headers it lists
# and the header of the same stem as each listed .cpp.
#
# A project header is an include whose first folder holds files of some library. Such a header
# must be owned by exactly one library, and by one the includer may include.
#
# Manifest lines, fields separated by tabs:
#   lib <library> <library it may include>...
#   own <library> <file relative to the source root>
# Usage: check-includes.sh <manifest> <source root>
set -euo pipefail
manifest=$1
root=$2

awk -F '\t' -v root="$root" '
  $1 == "lib" {
    for (i = 3; i <= NF; i++) visible[$2, $i] = 1
    next
  }
  $1 == "own" {
    if (($3 in owner) && owner[$3] != $2) {
      printf "%s: owned by both %s and %s\n", $3, owner[$3], $2 > "/dev/stderr"
      breaches++
    }
    owner[$3] = $2
    files[++count] = $3
    split($3, parts, "/")
    tops[parts[1]] = 1
    next
  }
  END {
    for (n = 1; n <= count; n++) {
      file = files[n]
      lib = owner[file]
      path = root "/" file
      line = 0
      while ((getline text < path) > 0) {
        line++
        if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
        target = text
        sub(/^[ \t]*#[ \t]*include[ \t]*"/, "", target)
        sub(/".*/, "", target)
        split(target, parts, "/")
        if (!(parts[1] in tops) || index(target, "/") == 0) continue
        if (!(target in owner)) {
          printf "%s:%d: includes \"%s\", which no library lists (add it to the SOURCES of the library it belongs to)\n", file, line, target > "/dev/stderr"
          breaches++
        } else if (owner[target] != lib && !((lib, owner[target]) in visible)) {
          printf "%s:%d: includes \"%s\" of %s, which %s does not declare\n", file, line, target, owner[target], lib > "/dev/stderr"
          breaches++
        }
      }
      close(path)
    }
    if (breaches > 0) {
      printf "Includes: %d include(s) reach a library that is not declared.\n", breaches > "/dev/stderr"
      exit 1
    }
    printf "Includes: every library includes only what it declares (%d files).\n", count
  }
' "$manifest"
