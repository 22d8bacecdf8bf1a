#!/usr/bin/env bash
# quietly.sh [--keep REGEX] LABEL COMMAND...
# Runs COMMAND with its output held back. When it succeeds, prints "LABEL: ok (N s)", then the
# warnings it wrote (with the indented lines that follow them) and the lines matching REGEX; when
# it fails, prints its whole output and "LABEL: FAILED", and exits with its status.
set -uo pipefail

keep='^$'
if [ "${1:-}" = "--keep" ]; then
  keep=$2
  shift 2
fi
label=$1
shift

log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$SECONDS
"$@" >"$log" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  cat "$log"
  echo "$label: FAILED (exit status $status)"
  exit "$status"
fi
echo "$label: ok ($((SECONDS - start)) s)"
awk -v keep="$keep" '
  tolower($0) ~ /warning/ { print; inWarning = 1; next }
  inWarning && /^[ \t]/ { print; next }
  { inWarning = 0 }
  keep != "^$" && $0 ~ keep { print }
' "$log"
