#!/usr/bin/env bash
# memoryd --record on a disk that fills up: recording pauses with one line on standard error,
# /recorder says why, and it resumes by itself once there is room again. The disk is a small
# tmpfs that only memoryd sees (a private mount namespace); where such namespaces are not
# allowed the test is skipped.
set -uo pipefail
memoryd=$1
if ! unshare --mount --map-root-user true 2>/dev/null; then
  echo "skipped: no private mount namespace here"
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/memoryd-full-disk.XXXXXX")
pids=()
namespace_pid=""
cleanup() {
  # The namespace stops its own memoryd; killing it from here could leave that one running.
  touch "$work/stop"
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  [ -n "$namespace_pid" ] && wait "$namespace_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  echo "--- memoryd said:"
  cat "$work/err"
  exit 1
}
# One generous deadline that every wait shares: a busy machine may slow any step down (ctest's
# limit lies beyond it, so a failure says which wait it was).
deadline=$((SECONDS + 600))
# until_true COMMAND...: polls COMMAND every 0.2 s until the deadline.
until_true() {
  while [ "$SECONDS" -lt "$deadline" ]; do
    "$@" && return 0
    sleep 0.2
  done
  "$@"
}

# Inside the namespace: an 8 MiB disk for the data, filled and emptied when the test says so.
unshare --mount --map-root-user bash -c '
  work=$1 memoryd=$2
  mkdir "$work/disk" && mount -t tmpfs -o size=8m tmpfs "$work/disk" || exit 77
  "$memoryd" --record --port 0 --interval 1 --db "$work/disk/data/memories.db" \
    >"$work/out" 2>"$work/err" &
  until [ -e "$work/fill" ] || [ -e "$work/stop" ]; do sleep 0.1; done
  dd if=/dev/zero of="$work/disk/filler" bs=64k 2>/dev/null
  until [ -e "$work/free" ] || [ -e "$work/stop" ]; do sleep 0.1; done
  rm -f "$work/disk/filler"
  until [ -e "$work/stop" ]; do sleep 0.1; done
  kill %1; wait
' namespace "$work" "$memoryd" &
namespace_pid=$!
until_true grep -q 'listening on' "$work/out" 2>/dev/null || fail "memoryd did not start"
base=$(sed -n 's/^memoryd listening on //p' "$work/out")
state() { curl -s "$base/recorder"; }
state_says() { state | grep -q "$1"; }

# A terminal whose every line changes the screen.
: >"$work/text"
xterm -geometry 80x24+0+0 -fa Monospace -fs 14 -e tail -f "$work/text" 2>/dev/null &
pids+=($!)
( for i in $(seq 1 4000); do echo "line $i $RANDOM $RANDOM sandpiper" >>"$work/text"; sleep 0.25; done ) &
pids+=($!)
until_true sh -c "curl -s '$base/search?q=sandpiper' | grep -q snapshot_id" ||
  fail "nothing recorded: $(state)"

touch "$work/fill"
until_true state_says '"reason":"disk full"' || fail "no pause for the full disk: $(state)"
state_says '"state":"paused"' || fail "not paused: $(state)"
[ "$(grep -c 'recording paused' "$work/err")" -eq 1 ] || fail "not one line about the pause"

touch "$work/free"
until_true state_says '"state":"recording"' || fail "did not resume: $(state)"
grep -q 'recording resumed' "$work/err" || fail "no line about resuming"
curl -s "$base/search?q=sandpiper" | grep -q snapshot_id || fail "the store no longer answers"
echo "ok: paused for the full disk and resumed"
