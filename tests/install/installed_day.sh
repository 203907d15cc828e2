#!/usr/bin/env bash
# Installs the build into a fresh prefix, checks the desktop entry and the software-centre file
# with the desktops' own validators, then plays a whole day with the installed binary started
# from outside the source tree; finally shows the installed game reads the prefix's content and
# not the tree it was built from.
set -euo pipefail
build="$1" day="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=org.trimsworth.Trimsworth
for f in bin/trimsworth share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
    share/metainfo/$id.metainfo.xml share/trimsworth/data/shop.json share/trimsworth/lang/hi.json \
    share/trimsworth/fonts/NotoSansDevanagari-Regular.ttf share/trimsworth/sounds/GameTheme.wav; do
  [[ -s "$prefix/$f" ]] || { echo "not installed: $f"; exit 1; }
done
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop"
grep -q "^<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg"

cp "$day" "$prefix/day.scn"
cd "$prefix"
"$prefix/bin/trimsworth" --headless --seed 7 --fresh-data --data-dir "$prefix/userdata" \
  --script "$prefix/day.scn" >"$prefix/day.log" 2>&1 || { cat "$prefix/day.log"; exit 1; }
[[ -f "$prefix/userdata/settings.db" ]] || { echo "the day was not stored"; exit 1; }

# Without one of the prefix's data files the installed game must refuse to start, naming the
# installed file: proof that it never fell back to the source tree.
mv "$prefix/share/trimsworth/data/tools.json" "$prefix/tools.json.away"
if "$prefix/bin/trimsworth" --headless --fresh-data --data-dir "$prefix/userdata" --frames 2 \
    >"$prefix/missing.log" 2>&1; then
  echo "the installed game started without its tools.json"; exit 1
fi
grep -q "tools.json" "$prefix/missing.log" || { cat "$prefix/missing.log"; exit 1; }
echo "installed into a fresh prefix, validated, and played a day from $prefix"
