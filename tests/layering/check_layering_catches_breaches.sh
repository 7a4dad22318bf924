#!/usr/bin/env bash
# The layering check on small source trees: each breach alone makes it fail, and a tree that keeps
# to the order passes.
set -uo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Writes a tree whose only include is: <file> includes <target>, quoted unless written in brackets
# (<x/y.h>), with the header <header> in the tree when given.
tree() {
  rm -rf "$work/src" && mkdir -p "$work/src/$(dirname "$1")"
  case "$2" in
    "<"*) printf '#include %s\n' "$2" >"$work/src/$1" ;;
    *) printf '#include "%s"\n' "$2" >"$work/src/$1" ;;
  esac
  if [ -n "${3:-}" ]; then
    mkdir -p "$work/src/$(dirname "$3")" && echo '#pragma once' >"$work/src/$3"
  fi
}

expect() {  # expect <pass|fail> <file> <target> [header]
  tree "$2" "$3" "${4:-}"
  if "$check" "$work/src" >/dev/null 2>"$work/log"; then got=pass; else got=fail; fi
  if [ "$got" != "$1" ]; then
    echo "expected $1 for $2 including $3${4:+ (with $4)}, got $got"
    cat "$work/log"
    failures=$((failures + 1))
  fi
}

expect fail platform/runtime/A.cpp platform/db/Database.h
expect fail platform/db/A.cpp platform/ui/Form.h
expect fail platform/db/A.cpp platform/draw/Canvas.h
expect fail platform/draw/A.cpp platform/ui/Form.h
expect pass platform/ui/A.cpp platform/draw/Canvas.h
expect pass catalogue/A.cpp platform/draw/ColourValue.h
expect fail platform/ui/A.cpp catalogue/GlassRecord.h
expect fail catalogue/A.cpp views/style/HouseStyle.h
expect fail views/A.cpp history/HistoryService.h
expect fail printing/A.cpp shell/mainwindow/Orvane.h
expect fail services/common/A.cpp services/ui/ErrorCodes.h
expect fail services/core/A.cpp views/style/HouseStyle.h
expect fail views/A.cpp shell/mainwindow/Orvane.h
expect fail copytool/A.cpp catalogue/GlassRecord.h
expect fail shell/mainwindow/A.cpp copytool/CopyGlasses.h
expect fail catalogue/A.cpp ../views/style/HouseStyle.h
expect pass platform/db/A.cpp platform/settings/ProfileFile.h
expect pass catalogue/A.cpp catalogue/schema/CatalogueSchema.h
expect pass history/A.cpp views/style/HouseStyle.h
expect pass shell/mainwindow/A.cpp printing/PrintingService.h
expect pass tables/A.cpp services/ui/ErrorCodes.h
expect pass copytool/A.cpp services/common/CCommonDialog.h
expect pass copytool/A.cpp catalogue/schema/GlassRowRules.h
expect fail copytool/A.cpp data/CatalogueBuilder.h
expect pass tests/shell/A.cpp shell/mainwindow/Orvane.h
expect fail selection/A.cpp shell/mainwindow/Orvane.h
expect fail services/core/A.cpp selection/SearchStatement.h
expect fail views/plot/A.cpp views/widgets/ScalesDialog.h
expect fail views/style/A.cpp views/widgets/ScalesDialog.h
expect pass views/widgets/A.cpp views/style/PlotColours.h
expect fail catalogue/schema/A.cpp catalogue/GlassRecord.h
expect pass data/A.cpp catalogue/schema/CatalogueSchema.h
expect fail data/A.cpp catalogue/GlassRecord.h
expect fail catalogue/A.cpp data/CatalogueBuilder.h
expect pass history/A.cpp services/search/SearchCriteria.h
# Across subsystems only the interface headers: from a subfolder too, and of a subsystem without one.
expect fail history/A.cpp selection/SearchStatement.h
expect pass history/A.cpp selection/SelectionService.h
expect fail datasheets/core/A.cpp printing/PrintServices.h
expect pass datasheets/core/A.cpp printing/PrintingService.h
expect fail tables/A.cpp glassmaps/GlassMapData.h
expect pass selection/A.cpp selection/SearchStatement.h
expect pass shell/mainwindow/A.cpp selection/SearchStatement.h
expect pass tests/history/A.cpp selection/SelectionState.h
# Every spelling is checked as the header it reaches: in brackets, through "./" or a doubled "/"
# under the source root, a bare name beside the including file. A quoted name beside the including
# file is that file, as the compiler finds it, before one under the source root.
expect fail history/A.cpp '<selection/SelectionState.h>'
expect fail catalogue/A.cpp '<views/style/HouseStyle.h>'
expect fail copytool/A.cpp '<catalogue/GlassRecord.h>'
expect fail history/A.cpp ./selection/SelectionState.h
expect fail platform/db/A.cpp './platform/ui/Form.h'
expect fail history/A.cpp 'selection//SelectionState.h'
expect fail history/A.cpp '<./selection/SelectionState.h>'
expect fail platform/ui/A.cpp '../../catalogue/GlassRecord.h'
expect pass history/A.cpp '<selection/SelectionService.h>'
expect pass history/A.cpp '<QWidget>'
expect pass selection/A.cpp SelectionState.h selection/SelectionState.h
expect pass history/A.cpp selection/SelectionState.h history/selection/SelectionState.h
expect fail history/A.cpp '<selection/SelectionState.h>' history/selection/SelectionState.h

# A breach names the header it reaches beside the spelling.
tree history/A.cpp ./selection/SelectionState.h
"$check" "$work/src" 2>"$work/log" >/dev/null
if ! grep -qF 'history/A.cpp:1: includes "./selection/SelectionState.h" (that is selection/SelectionState.h)' "$work/log"; then
  echo "the breach does not name the header it reaches:"
  cat "$work/log"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ]
