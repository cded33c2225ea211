#!/usr/bin/env bash
# Runs a command and tells the most inotify instances its processes held at one time (each Qt
# file watch takes one; a user may hold fs.inotify.max_user_instances, 128 by default, and past
# that every watch polls): the processes of its process group are sampled every 20 ms.
#   scripts/inotify-peak.sh CMD [ARG...]
# Prints "inotify-peak: N" on standard error when CMD ends; its exit status is CMD's.
set -uo pipefail
[[ $# -gt 0 ]] || { echo "usage: $0 CMD [ARG...]" >&2; exit 2; }
set -m   # CMD in a process group of its own, with everything it starts
"$@" &
group=$!
peak=0
while kill -0 "$group" 2>/dev/null; do
  held=0
  for pid in $(pgrep -g "$group"); do
    held=$((held + $(find "/proc/$pid/fd" -lname 'anon_inode:inotify' 2>/dev/null | wc -l)))
  done
  ((held > peak)) && peak=$held
  sleep 0.02
done
wait "$group"
status=$?
echo "inotify-peak: $peak" >&2
exit "$status"
