#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, or of another subsystem outside that
# one's interface headers (listed below the layers). The layers, lowest first:
#   0 platform/runtime
#   1 platform/db, platform/settings
#   2 platform/draw (the drawing library, on Qt Gui alone)
#   3 platform/ui (the widget library)
#   4 catalogue/schema (the catalogue file's schema and the rules of reading a glass from a row)
#   5 catalogue
#   6 services/: the services every subsystem uses (services/common, services/core, services/ui,
#     services/search, services/info, services/wavelengths)
#   7 views/plot, views/registry
#   8 views/style
#   9 views/widgets
#  10 glassmaps, selection, tables, wavegraphs, doublet, customplot, equivalents, history,
#     printing, datasheets
#  11 shell/: the main window (shell/mainwindow) and the composition root (shell/root)
# A file may include its own layer and those below. The copy tool (copytool/) may include
# platform/, services/common/ and catalogue/schema/ only, so services/common/ itself may include
# nothing else of services/. The catalogue builder (data/) may include platform/ and catalogue/schema/
# only. tests/ and bench/ may include anything. An include that climbs out of its folder with ".."
# counts as a breach.
# Every spelling of an include is checked as the header it reaches: "x/y.h", <x/y.h>, "./x/y.h",
# "y.h" beside the including file. A quoted name is looked for beside the including file first,
# then, as a bracketed one, under the source root (the one include path of the project), so
# "./selection/X.h" in history/ is selection/X.h. A name found in neither place keeps its spelling
# under the source root; a system header (<QWidget>, <vector>) lies in no layer and passes.
# Usage: check-layering.sh [source root]   (default: the folder above this script)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# Sets `layer` to the layer of a path.
layer_of() {
  case "$1" in
    platform/runtime/*) layer=0 ;;
    platform/db/* | platform/settings/*) layer=1 ;;
    platform/draw/*) layer=2 ;;
    platform/ui/*) layer=3 ;;
    catalogue/schema/*) layer=4 ;;
    catalogue/*) layer=5 ;;
    services/*) layer=6 ;;
    views/plot/* | views/registry/*) layer=7 ;;
    views/style/*) layer=8 ;;
    views/*) layer=9 ;;
    glassmaps/* | selection/* | tables/* | wavegraphs/* | doublet/* | customplot/* | equivalents/* | \
      history/* | printing/* | datasheets/*) layer=10 ;;
    shell/*) layer=11 ;;
    copytool/*) layer=copytool ;;
    data/*) layer=builder ;;
    *) layer=none ;;
  esac
}

# The subsystems meet only through their interfaces: a file of one subsystem (its folder, with
# subfolders) includes of another subsystem only the headers listed here for that one. A subsystem
# that no other calls lists none. shell/ (the main window and the composition root), tests/ and
# bench/ may include any header of a subsystem.
declare -A interface_headers=(
  [selection]="selection/SelectionService.h"
  [glassmaps]=""
  [wavegraphs]=""
  [tables]=""
  [doublet]="doublet/DoubletService.h"
  [customplot]="customplot/CustomPlotService.h"
  [equivalents]="equivalents/EquivalentsService.h"
  [history]="history/HistoryService.h"
  [printing]="printing/PrintingService.h"
  [datasheets]="datasheets/DataSheetsService.h"
)

# Whether a header is one of the interface headers of its subsystem.
is_interface_header() {
  local header
  for header in ${interface_headers[${1%%/*}]}; do
    [ "$header" = "$1" ] && return 0
  done
  return 1
}

folders=(platform data catalogue services views glassmaps selection tables wavegraphs doublet customplot
         equivalents history printing datasheets shell copytool)
present=()
for f in "${folders[@]}"; do [ -d "$f" ] && present+=("$f"); done

breaches=0
breach() {  # breach <where> <file reached> <rule>: the include of `spelled`
  local what=$spelled
  [ "$2" = "$name" ] || what+=" (that is $2)"
  echo "$1: includes $what: $3" >&2
  breaches=$((breaches + 1))
}

# Sets `normal` to a path with "." and empty parts dropped and each ".." taking off the part before
# it; fails when a ".." climbs above the path's start.
normalize() {
  case "/$1/" in
    */./* | *//* | */../*) ;;
    *) normal=$1 && return 0 ;;
  esac
  local IFS=/ part
  local -a parts kept=()
  read -ra parts <<<"$1"
  for part in "${parts[@]}"; do
    case "$part" in
      '' | .) ;;
      ..) [ "${#kept[@]}" -gt 0 ] || return 1
          unset 'kept[-1]' ;;
      *) kept+=("$part") ;;
    esac
  done
  normal="${kept[*]}"
}

# Sets `target` to the file that <name>, included by <file> in the form <quote|angle>, reaches,
# relative to the source root (see the top of this script).
resolve() {  # resolve <file> <quote|angle> <name>
  if [ "$2" = quote ] && normalize "${1%/*}/$3" && [ -f "$normal" ]; then
    target=$normal
  elif normalize "$3"; then
    target=$normal
  else
    target=$3
  fi
}

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  [[ "$text" =~ $include_re ]] || continue
  name=${BASH_REMATCH[2]}
  where="$file:$line"
  form=angle spelled="<$name>"
  [ "${BASH_REMATCH[1]}" = '"' ] && form=quote spelled="\"$name\""
  if [[ "$name" == *..* ]]; then
    breach "$where" "$name" "an include may not climb out of its folder"
    continue
  fi
  resolve "$file" "$form" "$name"
  layer_of "$file"
  own=$layer
  layer_of "$target"
  their=$layer
  [ "$their" = none ] && continue
  if [ "$own" = copytool ]; then
    case "$target" in
      platform/* | services/common/* | copytool/* | catalogue/schema/*) ;;
      *) breach "$where" "$target" "the copy tool uses platform/, services/common/ and catalogue/schema/ only" ;;
    esac
    continue
  fi
  if [ "$own" = builder ]; then
    case "$target" in
      platform/* | data/* | catalogue/schema/*) ;;
      *) breach "$where" "$target" "the catalogue builder uses platform/ and catalogue/schema/ only" ;;
    esac
    continue
  fi
  if [ "$their" = copytool ] || [ "$their" = builder ]; then
    breach "$where" "$target" "only tests and benchmarks include the copy tool or the builder"
    continue
  fi
  if [[ "$file" == services/common/* && "$target" == services/* && "$target" != services/common/* ]]; then
    breach "$where" "$target" "services/common/ is shared with the copy tool and includes no other service"
    continue
  fi
  if [ "$their" -gt "$own" ]; then
    breach "$where" "$target" "a lower layer includes a higher one"
    continue
  fi
  if [[ -v "interface_headers[${file%%/*}]" && -v "interface_headers[${target%%/*}]" &&
        "${file%%/*}" != "${target%%/*}" ]] && ! is_interface_header "$target"; then
    breach "$where" "$target" "a subsystem includes another only through that one's interface headers"
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' --include='*.h' --include='*.hpp' \
           --include='*.cpp' --include='*.cc' "${present[@]}" || true)

if [ "$breaches" -gt 0 ]; then
  echo "Layering: $breaches include(s) break the layer order." >&2
  exit 1
fi
echo "Layering: every include keeps to the layer order."
