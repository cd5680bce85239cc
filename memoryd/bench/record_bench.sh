#!/usr/bin/env bash
# memoryd --record on a 1600x1000 screen where one terminal prints a line every 2 s, then on a
# still screen. Beside it, in the same run and on the same screen, its floor: a process with
# the same change signal and grab that does nothing with the pictures. Prints CPU (per cent of
# one core), peak RSS, bytes per stored moment, moments stored, and capture -> searchable.
#   record_bench.sh MEMORYD CAPTURE_FLOOR [CHANGING_SECONDS] [STILL_SECONDS]
set -uo pipefail
memoryd=$1 floor=$2 changing=${3:-120} still=${4:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/memoryd-record-bench.XXXXXX")
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_rss_kib() { awk '/VmHWM/ {print $2}' "/proc/$1/status"; }
now_ms() { date +%s%3N; }

"$memoryd" --record --port 0 --db "$work/data/memories.db" >"$work/out" 2>"$work/err" &
recorder=$!
pids+=($recorder)
"$floor" 3 &
floor_pid=$!
pids+=($floor_pid)
for _ in $(seq 1 200); do grep -q 'listening on' "$work/out" && break; sleep 0.1; done
base=$(sed -n 's/^memoryd listening on //p' "$work/out")
[ -n "$base" ] || { echo "memoryd did not start:"; cat "$work/err"; exit 1; }

: >"$work/lines"
xterm -geometry 100x30+40+40 -fa Monospace -fs 11 -e tail -f "$work/lines" 2>/dev/null &
pids+=($!)
sleep 5  # the terminal's first paint and its first moment are not measured

# measure SECONDS: CPU of both processes over that time, in per cent of one core.
measure() {
  local a0 b0 t0 a1 b1 t1
  a0=$(cpu_ticks "$recorder") b0=$(cpu_ticks "$floor_pid") t0=$(now_ms)
  "$@"
  a1=$(cpu_ticks "$recorder") b1=$(cpu_ticks "$floor_pid") t1=$(now_ms)
  awk -v a=$((a1 - a0)) -v b=$((b1 - b0)) -v t=$((t1 - t0)) -v hz="$ticks" \
    'BEGIN { printf "%.2f %.2f\n", 100 * a / hz / (t / 1000), 100 * b / hz / (t / 1000) }'
}

# The changing screen: a line every 2 s, each with a word of its own whose way into the
# search is timed (polled every 0.5 s; the polls' own cost is in memoryd's CPU).
printing() {
  local i=0 deadline=$((SECONDS + changing)) next=$SECONDS
  : >"$work/latencies"
  declare -A shown=()
  while [ "$SECONDS" -lt "$deadline" ] || [ "${#shown[@]}" -gt 0 ]; do
    if [ "$SECONDS" -ge "$next" ] && [ "$SECONDS" -lt "$deadline" ]; then
      i=$((i + 1))
      echo "build step $i finished: marker$((1000 + i)) compiled in $((RANDOM % 90)) ms" >>"$work/lines"
      shown[marker$((1000 + i))]=$(now_ms)
      next=$((next + 2))
    fi
    for word in "${!shown[@]}"; do
      local hit
      hit=$(curl -s "$base/search?q=$word&k=1" | grep -o '"captured_at":"[^"]*"' | head -n1)
      if [ -n "$hit" ]; then
        local found captured
        found=$(now_ms)
        captured=$(date -d "$(echo "$hit" | cut -d'"' -f4)" +%s%3N)
        echo "$((found - captured)) $((found - ${shown[$word]}))" >>"$work/latencies"
        unset "shown[$word]"
      elif [ $(($(now_ms) - ${shown[$word]})) -gt 30000 ]; then
        echo "never" >>"$work/latencies"
        unset "shown[$word]"
      fi
    done
    sleep 0.5
  done
}
still_screen() { sleep "$still"; }

read -r changing_cpu changing_floor < <(measure printing)
moments=$(curl -s "$base/recorder" | grep -o '"today":[0-9]*' | cut -d: -f2)
dropped=$(curl -s "$base/recorder" | grep -o '"dropped":[0-9]*' | cut -d: -f2)
read -r still_cpu still_floor < <(measure still_screen)
rss=$(peak_rss_kib "$recorder")
floor_rss=$(peak_rss_kib "$floor_pid")
bytes=$(du -sb "$work/data" | cut -f1)

percentile() {  # percentile P FIELD: of the found words
  grep -v never "$work/latencies" | awk -v f="$2" '{print $f}' | sort -n |
    awk -v p="$1" '{v[NR] = $1} END { if (NR == 0) { print "-"; exit } i = int((NR - 1) * p / 100) + 1; printf "%.2f", v[i] / 1000 }'
}
never=$(grep -c never "$work/latencies")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1fx", a / b; else print "-" }'; }

echo "memoryd --record on 1600x1000: a terminal printing a line every 2 s for ${changing} s, then a still screen for ${still} s"
printf '%-36s %12s %12s %8s %10s\n' "" "memoryd" "floor" "ratio" "aim"
printf '%-36s %11s%% %11s%% %8s %10s\n' "CPU, changing screen (one core)" "$changing_cpu" "$changing_floor" "$(ratio "$changing_cpu" "$changing_floor")" "<= 5 %"
printf '%-36s %11s%% %11s%% %8s %10s\n' "CPU, still screen (one core)" "$still_cpu" "$still_floor" "$(ratio "$still_cpu" "$still_floor")" "<= 0.5 %"
printf '%-36s %10s M %10s M %8s %10s\n' "peak RSS" "$((rss / 1024))" "$((floor_rss / 1024))" "$(ratio "$rss" "$floor_rss")" "<= 150 MiB"
printf '%-36s %12s\n' "moments stored (changing screen)" "${moments:-0}"
printf '%-36s %12s\n' "captures dropped" "${dropped:-0}"
printf '%-36s %10s KB %25s\n' "bytes per moment (db + pictures)" "$(awk -v b="$bytes" -v m="${moments:-0}" 'BEGIN { if (m > 0) printf "%.1f", b / m / 1000; else print "-" }')" "<= 80 KB"
printf '%-36s %10s s %25s\n' "capture -> searchable p50" "$(percentile 50 1)" ""
printf '%-36s %10s s %25s\n' "capture -> searchable p95" "$(percentile 95 1)" "<= 3 s"
printf '%-36s %10s s\n' "shown -> searchable p50" "$(percentile 50 2)"
printf '%-36s %10s s\n' "shown -> searchable p95" "$(percentile 95 2)"
printf '%-36s %12s\n' "lines never found (30 s)" "$never"
