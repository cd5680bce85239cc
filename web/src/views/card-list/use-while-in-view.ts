import { useEffect, useRef, type RefObject } from "react";

/**
 * Calls `onInView` whenever `marker` comes within 100 px of the window at 10 % visibility.
 * The watch is made anew whenever `renewal` changes, and a new watch reports at once while the
 * marker is still in view, so a marker that stays near the window keeps asking for more.
 */
export function useWhileInView(
  marker: RefObject<Element | null>,
  enabled: boolean,
  onInView: () => void,
  renewal: readonly unknown[],
): void {
  const latest = useRef(onInView);
  latest.current = onInView;

  useEffect(() => {
    const element = marker.current;
    if (!enabled || !element || typeof IntersectionObserver === "undefined") return;
    const watch = new IntersectionObserver(
      (entries) => {
        if (entries.some((entry) => entry.isIntersecting)) latest.current();
      },
      { rootMargin: "100px", threshold: 0.1 },
    );
    watch.observe(element);
    return () => watch.disconnect();
    // The renewal values are not read here: a change of any of them is what renews the watch.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [marker, enabled, ...renewal]);
}
