#!/usr/bin/env bash
# Runs a command in an Xvfb of its own, on a display no one else uses, and ends the server after
# it; exits with the command's status. The tests' windows start here, where xvfb-run -a let two
# entries starting at the same moment meet on one display and fail to connect.
#   scripts/on-free-display.sh SCREEN COMMAND...   (SCREEN as Xvfb takes it, e.g. 1280x1024x24)
set -u
source "$(dirname "$0")/free-display.sh"
screen=${1:?usage: $0 SCREEN COMMAND...}
shift
note=$(mktemp)
log=$(mktemp)
child=""
trap 'stop_free_display; rm -f "$note" "$log"' EXIT
# A test runner's timeout stops the command as well as the server.
trap '[[ -n $child ]] && kill "$child" 2>/dev/null; exit 143' TERM INT
if ! start_free_display "$note" "$log" "$screen"; then
  echo "Xvfb did not start:" >&2
  cat "$log" >&2
  exit 1
fi
DISPLAY=:$free_display "$@" &
child=$!
wait "$child"
