#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, 1024x768, 24 bits). The server picks a free
# display itself (-displayfd), so tests started side by side never meet on one display, as they
# can with xvfb-run -a, which looks for a free number before its server has taken it. The server
# does not reset when its last client leaves: a program started right after another has ended
# would otherwise meet a server in the middle of its reset and find no display.
set -u
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/server.log" &
server=$!
for _ in $(seq 1 200); do
  grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if ! grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; then
  echo "no X server could be started:" >&2
  cat "$work/server.log" >&2
  kill "$server" 2>/dev/null
  rm -rf "$work"
  exit 1
fi
DISPLAY=:$(cat "$work/display") "$@"
status=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
rm -rf "$work"
exit $status
