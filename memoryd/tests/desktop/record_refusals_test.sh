#!/usr/bin/env bash
# memoryd --record where the screen cannot be recorded: exit status 2, one line saying why, and
# no database made. Starts its own X servers without the extensions recording needs.
set -uo pipefail
memoryd=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/memoryd-refusals.XXXXXX")
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
failures=0

# expect NAME WORDS... -- ENV...: runs memoryd --record with ENV, checks status, lines, words.
expect_refusal() {
  local name=$1 needle=$2
  shift 2
  env "$@" "$memoryd" --record --port 0 --db "$work/$name/memories.db" \
    >"$work/$name.out" 2>"$work/$name.err"
  local status=$? lines
  lines=$(wc -l <"$work/$name.err")
  if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || ! grep -q -- "$needle" "$work/$name.err" ||
    [ -e "$work/$name" ]; then
    echo "FAIL $name: status $status, $lines lines, database made: $([ -e "$work/$name" ] && echo yes || echo no)"
    cat "$work/$name.err"
    failures=$((failures + 1))
  else
    echo "ok   $name: $(cat "$work/$name.err")"
  fi
}

# Starts a private Xvfb without `extension` and sets `display` to it. Called in this shell, not
# in a command substitution, whose subshell would keep the server out of those the clean-up
# stops. A busy machine may start it slowly.
xvfb_without() {
  local fifo="$work/displayfd-$1"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -nolisten tcp -extension "$1" 3>"$fifo" >/dev/null 2>&1 &
  servers+=($!)
  local number
  read -r -t 50 number <"$fifo"
  display=":$number"
}

expect_refusal wayland "Wayland" -u DISPLAY WAYLAND_DISPLAY=wayland-0
expect_refusal no-display "DISPLAY is not set" -u DISPLAY -u WAYLAND_DISPLAY
expect_refusal absent-server "cannot open the X display" DISPLAY=:4093
xvfb_without DAMAGE
expect_refusal no-damage "XDamage" DISPLAY="$display"
xvfb_without MIT-SHM
expect_refusal no-shm "MIT-SHM" DISPLAY="$display"
exit $((failures > 0))
