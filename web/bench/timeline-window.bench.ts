// One window change of the timeline over 100 000 snapshots: the shown dots, the ticks, the
// labels and the window text, as a wheel turn or a drag step asks for them. The floor is the
// least any window change must do: look at every item once to see whether it is in view.
// Both are measured in the same warm process, interleaved A B B A.
import type { Snapshot } from "../src/client";
import { DAY_MS } from "../src/features/timeline/model/constants";
import { timelineData, type TimelineData } from "../src/features/timeline/model/items";
import type { ViewPosition } from "../src/features/timeline/model/navigation";
import { similarityOrder } from "../src/features/timeline/model/shown-dots";
import { windowOf } from "../src/features/timeline/model/time-range";
import { windowLayout } from "../src/features/timeline/model/window-layout";

const SNAPSHOTS = 100_000;
const ROUNDS = 400;
const now = Date.now();

// A year of working days: snapshots cluster in the daytime, scores spread with some missing.
function demoSnapshots(count: number): Snapshot[] {
  let seed = 42;
  const random = () => (seed = (seed * 16807) % 2147483647) / 2147483647;
  return Array.from({ length: count }, (_, i) => {
    const day = Math.floor(random() * 365);
    const time = now - day * DAY_MS - (8 + random() * 10) * 3_600_000;
    const snapshot: Snapshot = {
      snapshot_id: `snap_${i}`,
      timestamp: new Date(time).toISOString(),
      summary: `Snapshot ${i}\nWorking on something on day ${day}`,
    };
    if (random() > 0.05) snapshot.similarity = Math.round(random() * 100) / 100;
    return snapshot;
  });
}

// Zoom levels from the whole year to a few minutes, at centres across the data.
function views(count: number): ViewPosition[] {
  const zooms = [0.95, 1.5, 3, 8, 20, 60, 200, 1000, 5000];
  return Array.from({ length: count }, (_, i) => ({
    zoom: zooms[i % zooms.length]!,
    viewCenter: 5 + ((i * 37) % 90),
  }));
}

function inViewScan(data: TimelineData, view: ViewPosition): number {
  const { windowStart, windowEnd } = windowOf(view.zoom, view.viewCenter);
  let inView = 0;
  for (const item of data.items) {
    if (item.position >= windowStart && item.position <= windowEnd) inView++;
  }
  return inView;
}

function time(work: () => unknown): number {
  const start = performance.now();
  work();
  return performance.now() - start;
}

const percentile = (samples: number[], p: number) => {
  const sorted = [...samples].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((p / 100) * sorted.length) - 1)]!;
};

const snapshots = demoSnapshots(SNAPSHOTS);
let data: TimelineData | null = null;
const listMs = time(() => (data = timelineData(snapshots)));
let order: Int32Array = new Int32Array(0);
const orderMs = time(() => (order = similarityOrder(data!.items)));
const list = data!;

const product: number[] = [];
const floor: number[] = [];
let sink = 0;
const measureProduct = (view: ViewPosition) =>
  product.push(time(() => (sink += windowLayout(list, order, view, now).dots.length)));
const measureFloor = (view: ViewPosition) =>
  floor.push(time(() => (sink += inViewScan(list, view))));

const all = views(ROUNDS);
// Warm-up: let the engine compile both paths before anything counts.
for (const view of all.slice(0, 50)) {
  windowLayout(list, order, view, now);
  inViewScan(list, view);
}
all.forEach((view, i) => {
  if (i % 2 === 0) {
    measureProduct(view);
    measureFloor(view);
  } else {
    measureFloor(view);
    measureProduct(view);
  }
});

const row = (name: string, samples: number[]) =>
  `${name.padEnd(34)} ${percentile(samples, 50).toFixed(3).padStart(8)} ${percentile(samples, 95)
    .toFixed(3)
    .padStart(8)} ${Math.min(...samples)
    .toFixed(3)
    .padStart(8)} ${Math.max(...samples)
    .toFixed(3)
    .padStart(8)}`;
console.log(`Timeline window change over ${SNAPSHOTS} snapshots, ${ROUNDS} windows (ms)`);
console.log(
  `${"".padEnd(34)} ${"median".padStart(8)} ${"p95".padStart(8)} ${"min".padStart(8)} ${"max".padStart(8)}`,
);
console.log(row("window change (dots, ticks, labels)", product));
console.log(row("floor (one in-view scan)", floor));
console.log(
  `ratio to the floor: median ${(percentile(product, 50) / percentile(floor, 50)).toFixed(2)}×, p95 ${(
    percentile(product, 95) / percentile(floor, 95)
  ).toFixed(2)}×`,
);
console.log(
  `once per list: items ${listMs.toFixed(1)} ms, similarity order ${orderMs.toFixed(1)} ms`,
);
if (sink < 0) console.log(sink);
