# Sourced by the developer scripts that open windows: an Xvfb on a display no one else uses. The
# server picks the display and writes its number once it listens, where xvfb-run -a guesses from
# lock files, and two scripts starting windows at the same moment saw a display of the other's.
#   start_free_display NOTE LOG SCREEN: starts the server, its number noted in the file NOTE, its
#   output in LOG; sets free_display_pid and free_display (the number), or fails with the server
#   stopped.
start_free_display() {
  : >"$1"
  Xvfb -displayfd 3 -screen 0 "$3" -nolisten tcp 3>"$1" >"$2" 2>&1 &
  free_display_pid=$!
  free_display=""
  for _ in $(seq 100); do
    free_display=$(cat "$1")
    [[ -n $free_display ]] || ! kill -0 "$free_display_pid" 2>/dev/null && break
    sleep 0.1
  done
  [[ -n $free_display ]] && return 0
  stop_free_display
  return 1
}

stop_free_display() {
  kill "$free_display_pid" 2>/dev/null || true
  wait "$free_display_pid" 2>/dev/null || true
}
