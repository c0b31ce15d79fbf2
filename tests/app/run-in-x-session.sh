#!/bin/sh
# Runs a test program in the X session that xvfb-run made, under the window
# manager named first, once that window manager has taken the screen.
set -eu
wm="$1"
shift
"$wm" >/dev/null 2>&1 &
wm_pid=$!
tries=0
# A loaded machine (the whole suite starting at once) can take a while.
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
  tries=$((tries + 1))
  if ! kill -0 "$wm_pid" 2>/dev/null || [ "$tries" -gt 600 ]; then
    echo "$wm did not start" >&2
    kill "$wm_pid" 2>/dev/null || true
    exit 1
  fi
  sleep 0.1
done
status=0
"$@" || status=$?
kill "$wm_pid" 2>/dev/null || true
wait "$wm_pid" 2>/dev/null || true
exit "$status"
