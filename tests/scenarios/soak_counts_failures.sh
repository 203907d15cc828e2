#!/usr/bin/env bash
# The soak's autoplay and monkey lines count what went wrong: stand-in games that crash, that
# end with a sanitizer's report and that break the rules must show as such, never as whole runs
# (a crashed seed leaves no summary line of its own to add up).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
cat > "$dir/crash" <<'SH'
#!/usr/bin/env bash
echo "day 1: manual mode"
kill -SEGV $$
SH
cat > "$dir/report" <<'SH'
#!/usr/bin/env bash
echo "autoplay: 1 days, invariant breaks 0, stuck 0"
echo "monkey: seed 1, 40 events (1 taps), 1 starts, 0 resets, 1 checks, invariant breaks 0, stuck 0"
echo "==1==ERROR: AddressSanitizer: heap-use-after-free" >&2
exit 1
SH
cat > "$dir/broken" <<'SH'
#!/usr/bin/env bash
echo "invariant broken after day 1: money is NaN"
echo "monkey: seed 1, 40 events (1 taps), 1 starts, 2 resets, 1 checks, invariant breaks 2, stuck 1"
exit 1
SH
chmod +x "$dir/crash" "$dir/report" "$dir/broken"
soak() { SANITIZED_GAME="$dir/$1" SOAK_DAYS=1 SOAK_SEEDS=2 SOAK_EVENTS=40 "$root/scripts/soak" "$2" 2> /dev/null | tail -1; }
expect() {  # line wanted-part
  grep -qF "$2" <<< "$1" || { echo "expected '$2' in: $1"; exit 1; }
}
expect "$(soak crash autoplay)" "crashes 1, sanitizer reports 0"
expect "$(soak report autoplay)" "crashes 0, sanitizer reports 1"
expect "$(soak crash monkey)" "crashes 2, sanitizer reports 0, invariant breaks 0, stuck 0"
expect "$(soak report monkey)" "crashes 0, sanitizer reports 2"
expect "$(soak broken monkey)" "(80 played, half through the intro, 4 resets): crashes 0, sanitizer reports 0, invariant breaks 4, stuck 2"
echo "the soak lines count crashes, sanitizer reports, broken rules and stuck states"
