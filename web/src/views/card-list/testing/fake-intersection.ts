// A stand-in for the page's IntersectionObserver: the test says whether the watched marker is
// near the window, and every watch made while it is reports that at once, as browsers do.
import { vi } from "vitest";

export interface FakeIntersection {
  /** Moves the marker into or out of view and tells every live watch. */
  setInView(inView: boolean): void;
  /** The options of every watch made so far. */
  options: IntersectionObserverInit[];
}

export function installFakeIntersection(): FakeIntersection {
  let inView = false;
  const live = new Set<{ report: () => void }>();
  const options: IntersectionObserverInit[] = [];

  class FakeObserver {
    private readonly watch: { report: () => void };
    constructor(callback: IntersectionObserverCallback, init: IntersectionObserverInit = {}) {
      options.push(init);
      this.watch = {
        report: () =>
          callback([{ isIntersecting: inView } as IntersectionObserverEntry], this as never),
      };
    }
    observe() {
      live.add(this.watch);
      queueMicrotask(() => live.has(this.watch) && this.watch.report());
    }
    disconnect() {
      live.delete(this.watch);
    }
    unobserve() {
      live.delete(this.watch);
    }
    takeRecords() {
      return [];
    }
  }

  vi.stubGlobal("IntersectionObserver", FakeObserver);
  return {
    options,
    setInView(next) {
      inView = next;
      for (const watch of live) watch.report();
    },
  };
}
