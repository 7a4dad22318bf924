#!/usr/bin/env bash
# Two checks of what a library declares, on the manifest that cmake/IncludeCheck.cmake writes at
# configure time.
#
# check-includes.sh <manifest> <source root>
#   Fails when a library's source or header includes a project header that its declared
#   dependencies do not give it. The manifest names, for every library, the libraries whose
#   headers it may include (itself, its direct dependencies and, through them, what each passes on
#   publicly: the same set CMake hands its include paths through) and the files it owns: its
#   sources, the headers it lists and the header of the same stem as each listed .cpp.
#
# check-includes.sh --unused <manifest> <source root>
#   Fails when a library declares a dependency (DEPS or PRIVATE_DEPS) of which it uses nothing:
#   no file of the library includes a header of it, and no object of the library calls or reads
#   a symbol it defines. Needs the libraries built (the manifest names their archives). A library
#   linked only so that its code runs at start-up counts as unused: a static library's object is
#   linked only when a symbol of it is referenced, so such a dependency does nothing unless the
#   declaring library names one of its symbols (and then it is used).
#
# Every spelling of an include is read as the file it reaches, as the compiler finds it: a quoted
# name beside the including file first, then, like a bracketed name, under the source root (the
# one include path of the project). "x/y.h", <x/y.h>, "./x/y.h", "../x/y.h" and "y.h" beside the
# including file are all the header they reach. A project header is one whose first folder holds
# files of some library; it must be owned by exactly one library, and by one the includer may
# include. <QWidget>, <vector> and the like reach no project folder and are not checked.
#
# Manifest lines, fields separated by tabs:
#   lib <library> <library it may include>...
#   dep <library> <project library it declares>...
#   own <library> <file relative to the source root>
#   archive <library> <its built archive>
set -euo pipefail
mode=includes
if [ "${1:-}" = "--unused" ]; then
  mode=unused
  shift
fi
manifest=$1
root=$2

# With --unused: the symbols each library's objects leave undefined ("use <library> <symbol>") and
# those it defines for others ("def <library> <symbol>"; weak definitions, which every user of an
# inline function or template has of its own, are left out). One nm reads every archive.
symbols() {
  nm -g --format=posix "${archives[@]}" | awk -F '\t' '
    FILENAME != "-" { if ($1 == "archive") library[$3] = $2; next }
    { n = split($0, field, " ") }
    n == 1 && /\]:$/ { sub(/\[[^[]*\]:$/, ""); lib = library[$0]; next }
    n >= 2 && field[2] == "U" { print "use\t" lib "\t" field[1]; next }
    n >= 2 && field[2] ~ /^[TDBRGS]$/ { print "def\t" lib "\t" field[1] }
  ' "$manifest" -
}

check() {
  awk -F '\t' -v root="$root" -v mode="$mode" '
    # The path with "." and empty parts dropped and each ".." taking off the part before it;
    # "" when a ".." climbs above its start.
    function normalize(path,   n, i, parts, kept, k, result) {
      n = split(path, parts, "/")
      k = 0
      for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") {
          if (k == 0) return ""
          k--
          continue
        }
        kept[++k] = parts[i]
      }
      result = k > 0 ? kept[1] : ""
      for (i = 2; i <= k; i++) result = result "/" kept[i]
      return result
    }
    function exists(path,   line, found) {
      if (!(path in known)) {
        found = ((getline line < path) >= 0)
        close(path)
        known[path] = found
      }
      return known[path]
    }
    # The file, relative to the source root, that an include of <name> in <file> reaches: beside
    # <file> when quoted and there, else under the root; "" when it climbs out of the root.
    function reach(file, quoted, name,   dir, path) {
      if (quoted) {
        dir = file
        sub(/\/[^\/]*$/, "", dir)
        path = normalize(dir "/" name)
        if (path != "" && exists(root "/" path)) return path
      }
      return normalize(name)
    }
    FILENAME == "-" {
      if ($1 == "use") uses[$2, $3] = 1
      else if ($1 == "def") definer[$3] = $2
      next
    }
    $1 == "lib" {
      for (i = 3; i <= NF; i++) visible[$2, $i] = 1
      next
    }
    $1 == "dep" {
      for (i = 3; i <= NF; i++) declared[++declarations] = $2 "\t" $i
      next
    }
    $1 == "own" {
      if (($3 in owner) && owner[$3] != $2)
        problem[++problems] = sprintf("%s: owned by both %s and %s", $3, owner[$3], $2)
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
          if (text !~ /^[ \t]*#[ \t]*include[ \t]*["<]/) continue
          name = text
          sub(/^[ \t]*#[ \t]*include[ \t]*/, "", name)
          quoted = (substr(name, 1, 1) == "\"")
          name = substr(name, 2)
          sub(/[">].*/, "", name)
          target = reach(file, quoted, name)
          split(target, parts, "/")
          if (!(parts[1] in tops) || index(target, "/") == 0) continue
          spelled = quoted ? "\"" name "\"" : "<" name ">"
          if (target != name) spelled = spelled " (that is " target ")"
          if (!(target in owner)) {
            problem[++problems] = sprintf("%s:%d: includes %s, which no library lists (add it to the SOURCES of the library it belongs to)", file, line, spelled)
          } else if (owner[target] != lib) {
            included[lib, owner[target]] = 1
            if (!((lib, owner[target]) in visible))
              problem[++problems] = sprintf("%s:%d: includes %s of %s, which %s does not declare", file, line, spelled, owner[target], lib)
          }
        }
        close(path)
      }
      if (mode == "includes") {
        for (n = 1; n <= problems; n++) print problem[n] > "/dev/stderr"
        if (problems > 0) {
          printf "Includes: %d include(s) reach a library that is not declared.\n", problems > "/dev/stderr"
          exit 1
        }
        printf "Includes: every library includes only what it declares (%d files).\n", count
        exit 0
      }
      for (key in uses) {
        split(key, pair, SUBSEP)
        if ((pair[2] in definer) && definer[pair[2]] != pair[1]) called[pair[1], definer[pair[2]]] = 1
      }
      unused = 0
      for (n = 1; n <= declarations; n++) {
        split(declared[n], pair, "\t")
        if ((pair[1], pair[2]) in included || (pair[1], pair[2]) in called) continue
        printf "%s declares %s but uses nothing of it: no file includes a header of it and no object calls or reads a symbol of it\n", pair[1], pair[2] > "/dev/stderr"
        unused++
      }
      if (unused > 0) {
        printf "Dependencies: %d declared dependenc(ies) unused; take them out of the DEPS or PRIVATE_DEPS.\n", unused > "/dev/stderr"
        exit 1
      }
      printf "Dependencies: every library uses each library it declares (%d declared).\n", declarations
    }
  ' "$@"
}

if [ "$mode" = includes ]; then
  check "$manifest"
  exit
fi
archives=()
while IFS=$'\t' read -r kind library archive; do
  [ "$kind" = archive ] || continue
  if [ ! -f "$archive" ]; then
    echo "$archive: not built (the library $library); build the libraries before this check" >&2
    exit 1
  fi
  archives+=("$archive")
done <"$manifest"
symbols | check - "$manifest"
