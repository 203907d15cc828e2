# The opening the scenario scripts share, sourced right after `set -euo pipefail`. It reads the
# script's first argument as `game`, the binary under test, and gives `here`, the folder of the
# scenarios (with this lib/ in it), and `dir`, a scratch folder removed when the script ends.
game="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
