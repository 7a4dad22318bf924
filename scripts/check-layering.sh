#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, or of another subsystem outside that
# one's interface headers (listed below the layers). The layers, lowest first:
#   0 platform/runtime
#   1 platform/db, platform/settings
#   2 platform/draw (the drawing library, on Qt Gui alone)
#   3 platform/ui (the widget library)
#   4 catalogue/schema (the catalogue file's schema and the rules of reading a glass from a row)
#   5 catalogue
#   6 services/: the services every subsystem uses (services/common, services/core,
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
# counts as a breach: it would hide what it reaches.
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
  [selection]="selection/GlassSelection.h"
  [glassmaps]=""
  [wavegraphs]=""
  [tables]=""
  [doublet]="doublet/DoubletDesigner.h"
  [customplot]="customplot/CustomPlot.h"
  [equivalents]="equivalents/Equivalents.h"
  [history]="history/HistoryLogs.h"
  [printing]="printing/Printing.h"
  [datasheets]="datasheets/DataSheets.h"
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
breach() {
  echo "$1: includes \"$2\": $3" >&2
  breaches=$((breaches + 1))
}

include_re='^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]+)"'
while IFS= read -r hit; do
  file=${hit%%:*}
  rest=${hit#*:}
  line=${rest%%:*}
  text=${rest#*:}
  [[ "$text" =~ $include_re ]] || continue
  target=${BASH_REMATCH[1]}
  where="$file:$line"
  if [[ "$target" == *..* ]]; then
    breach "$where" "$target" "an include may not climb out of its folder"
    continue
  fi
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
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.hpp' \
           --include='*.cpp' --include='*.cc' "${present[@]}" || true)

if [ "$breaches" -gt 0 ]; then
  echo "Layering: $breaches include(s) break the layer order." >&2
  exit 1
fi
echo "Layering: every include keeps to the layer order."
