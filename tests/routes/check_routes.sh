#!/usr/bin/env bash
# routes.json is what the route tool makes of the chairs and the door in shop.json, and the
# check notices when a chair moves without the routes being laid out again.
set -euo pipefail
root="$1"
tool="$root/tools/routes/make_routes.py"
python3 "$tool" --check --root "$root"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/assets/data"
cp "$root/assets/data/shop.json" "$root/assets/data/routes.json" "$work/assets/data/"
python3 - "$work/assets/data/shop.json" <<'PY'
import json, sys
shop = json.load(open(sys.argv[1]))
shop["waitChairs"]["positions"][2][0] += 0.25
json.dump(shop, open(sys.argv[1], "w"), indent=2)
PY
if python3 "$tool" --check --root "$work" 2>/dev/null; then
  echo "a moved waiting chair left routes.json passing the check"; exit 1
fi
# Laid out again, the routes follow the chair to its new place.
python3 "$tool" --root "$work" >/dev/null
python3 "$tool" --check --root "$work"
python3 - "$work/assets/data/routes.json" <<'PY'
import json, sys
seat = json.load(open(sys.argv[1]))["routes"]["waypoints_WC3"][-1]
assert abs(seat[0] - 3.35) < 1e-9, seat
PY
echo "routes checked"
