#!/bin/sh
# Runs a test on the current X display with a small window manager beside it.
set -eu
icewm >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
# The manager announces itself on the root window once it owns the screen.
tries=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ]; then
    echo "the window manager did not start" >&2
    exit 1
  fi
  sleep 0.1
done
"$@"
