#!/usr/bin/env bash
# Runs a command as a user whose inotify instances are all taken, as on a machine where other work
# of the same user (a CI run, an editor, many windows) has used up fs.inotify.max_user_instances:
# Qt's file watches then quietly poll once a second. The command runs as an unprivileged user of
# its own (made on first use), beside a process of that user that holds every instance the user
# may open, so the rest of the machine keeps its own; both go when the command ends.
#   scripts/without-inotify.sh CMD [ARG...]
# Run as root. CMD runs in a private folder (its working folder, HOME, XDG_RUNTIME_DIR, TMPDIR), so
# the build tree needs only to be readable by the user; give it paths, not names relative to here.
# WITHOUT_INOTIFY_KEEP=1 leaves the instances free, for the same run with inotify.
# Its exit status is CMD's.
set -euo pipefail
cd "$(dirname "$0")/.."
user=${WITHOUT_INOTIFY_USER:-varnholt-noinotify}
[[ $(id -u) -eq 0 ]] || { echo "$0: run as root (it makes and uses the user $user)" >&2; exit 2; }
[[ $# -gt 0 ]] || { echo "usage: $0 CMD [ARG...]" >&2; exit 2; }
id "$user" >/dev/null 2>&1 || useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"

own=$(mktemp -d)
holder_pid=""
stop() {
  if [[ -n $holder_pid ]]; then
    kill "$holder_pid" 2>/dev/null || true
    wait "$holder_pid" 2>/dev/null || true
  fi
  rm -rf "$own"
}
trap stop EXIT
trap 'exit 130' INT TERM
chmod 755 "$own"
for folder in home runtime tmp; do
  install -d -m 700 -o "$user" -g "$user" "$own/$folder"
done

# The holder opens instances until the kernel refuses, says how many it got, and keeps them until
# it is ended; it takes any the user's other processes give back meanwhile (another run of this
# script ending), so that none comes free during the command.
cat >"$own/holder.c" <<'EOF'
#include <stdio.h>
#include <sys/inotify.h>
#include <unistd.h>
int main(void) {
  int held = 0;
  while (inotify_init1(IN_CLOEXEC) >= 0) ++held;
  printf("%d\n", held);
  fflush(stdout);
  for (;;) {
    while (inotify_init1(IN_CLOEXEC) >= 0) {
    }
    usleep(20000);
  }
}
EOF
cc -O1 -o "$own/holder" "$own/holder.c"

as_user=(setpriv "--reuid=$user" "--regid=$user" --init-groups --)
if [[ ${WITHOUT_INOTIFY_KEEP:-0} != 1 ]]; then
  "${as_user[@]}" "$own/holder" >"$own/held" &
  holder_pid=$!
  for _ in $(seq 100); do
    [[ -s $own/held ]] && break
    kill -0 "$holder_pid" 2>/dev/null || { echo "$0: the holder ended early" >&2; exit 1; }
    sleep 0.05
  done
  echo "without-inotify: $(cat "$own/held") of $(cat /proc/sys/fs/inotify/max_user_instances) instances of $user held by process $holder_pid" >&2
fi

cd "$own/home"
set +e
"${as_user[@]}" env HOME="$own/home" USER="$user" LOGNAME="$user" XDG_RUNTIME_DIR="$own/runtime" \
  TMPDIR="$own/tmp" XDG_CONFIG_HOME="$own/home/.config" XDG_CACHE_HOME="$own/home/.cache" \
  XDG_DATA_HOME="$own/home/.local/share" "$@"
status=$?
exit "$status"
