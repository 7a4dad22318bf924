#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer. The layers, lowest first:
#   0 platform/runtime
#   1 platform/db, platform/settings
#   2 platform/ui
#   3 data (the catalogue file's schema and builder)
#   4 catalogue
#   5 the shell's services that every window uses: shell/common, shell/services, shell/info,
#     shell/wavelengths
#   6 views
#   7 glassmaps, selection, tables, wavegraphs, doublet, customplot, equivalents, history,
#     printing, datasheets
#   8 the main window (shell/mainwindow) and the stand-ins it compiles in (shell/standins)
# A file may include its own layer and those below. The copy tool (copytool/) may include
# platform/, shell/common/, the schema (data/CatalogueSchema.h) and the rules of reading a glass
# from a row (data/GlassRowRules.h) only, so shell/common/ itself
# may include nothing else of the shell. tests/ and bench/ may include anything. An include that
# climbs out of its folder with ".." counts as a breach: it would hide what it reaches.
# Usage: check-layering.sh [source root]   (default: the folder above this script)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# Sets `layer` to the layer of a path.
layer_of() {
  case "$1" in
    platform/runtime/*) layer=0 ;;
    platform/db/* | platform/settings/*) layer=1 ;;
    platform/ui/*) layer=2 ;;
    data/*) layer=3 ;;
    catalogue/*) layer=4 ;;
    shell/common/* | shell/services/* | shell/info/* | shell/wavelengths/*) layer=5 ;;
    views/*) layer=6 ;;
    glassmaps/* | selection/* | tables/* | wavegraphs/* | doublet/* | customplot/* | equivalents/* | \
      history/* | printing/* | datasheets/*) layer=7 ;;
    shell/*) layer=8 ;;
    copytool/*) layer=copytool ;;
    *) layer=none ;;
  esac
}

folders=(platform data catalogue views glassmaps selection tables wavegraphs doublet customplot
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
      platform/* | shell/common/* | copytool/* | data/CatalogueSchema.h | data/GlassRowRules.h) ;;
      *) breach "$where" "$target" "the copy tool uses platform/, shell/common/, the schema and the glass row rules only" ;;
    esac
    continue
  fi
  if [ "$their" = copytool ]; then
    breach "$where" "$target" "nothing but the copy tool includes copytool/"
    continue
  fi
  if [[ "$file" == shell/common/* && "$target" == shell/* && "$target" != shell/common/* ]]; then
    breach "$where" "$target" "shell/common/ is shared with the copy tool and includes no other part of the shell"
    continue
  fi
  if [ "$their" -gt "$own" ]; then
    breach "$where" "$target" "a lower layer includes a higher one"
  fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.hpp' \
           --include='*.cpp' --include='*.cc' "${present[@]}" || true)

if [ "$breaches" -gt 0 ]; then
  echo "Layering: $breaches include(s) break the layer order." >&2
  exit 1
fi
echo "Layering: every include keeps to the layer order."
