#!/usr/bin/env bash
# The layer check passes on the sources as they are, and stops on a backward include added to a
# copy of them, naming the file and the header.
set -euo pipefail
root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/src" "$root/cmake" "$work/"

cmake -DSOURCE_DIR="$work" -P "$work/cmake/CheckLayers.cmake"

# The wallet (daycycle) reaching up to a customer (customers, a later layer).
echo '#include "customers/Customerbehavior.h"' >> "$work/src/daycycle/ZAR.cpp"
if out="$(cmake -DSOURCE_DIR="$work" -P "$work/cmake/CheckLayers.cmake" 2>&1)"; then
  echo "a backward include passed the layer check"; exit 1
fi
grep -q "src/daycycle/ZAR.cpp includes customers/Customerbehavior.h" <<<"$out" || { echo "$out"; exit 1; }

# A named backward include that is gone must be struck from the list.
cp "$root/src/daycycle/ZAR.cpp" "$work/src/daycycle/ZAR.cpp"
sed -i 's|#include "customers/CustomerSpwner.h"||' "$work/src/daycycle/GameManager.cpp"
if out="$(cmake -DSOURCE_DIR="$work" -P "$work/cmake/CheckLayers.cmake" 2>&1)"; then
  echo "a stale entry passed the layer check"; exit 1
fi
grep -q "daycycle/GameManager.cpp -> customers/CustomerSpwner.h is named" <<<"$out" || { echo "$out"; exit 1; }
echo "layers checked"
