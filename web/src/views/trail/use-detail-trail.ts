import { useCallback, useLayoutEffect, useMemo, useRef, useState, type RefObject } from "react";
import type { EpisodeSnapshot, SearchResult, SimilarItem, Snapshot } from "../../client";
import type { BreadcrumbItem } from "../breadcrumbs/breadcrumb-item";
import {
  breadcrumbEntries,
  cardFromSimilar,
  emptyTrail,
  followEpisodeMoment,
  followSimilar,
  navigateTrail,
  openResult,
  openSimilarView,
  similarFromCard,
  trailView,
  withoutForgotten,
  type TrailState,
  type TrailView,
} from "./detail-trail";
import { useOnForgotten } from "../../lib/data";
import { trailLog } from "./trail-log";

export interface DetailTrail {
  state: TrailState;
  /** Which view the content region shows. */
  view: TrailView;
  /** The item of the detail view: the trail's last. */
  current: SearchResult | undefined;
  breadcrumbs: BreadcrumbItem[];
  /** The similar view's items drawn as cards (the same list until the view changes). */
  similarCards: Snapshot[];
  /** A search-result card was pressed. */
  openResult(card: Snapshot): void;
  /** A similar item was chosen in the detail view. */
  followSimilar(item: SimilarItem): void;
  /** Another moment of the shown item's episode was chosen on its strip. */
  followEpisodeMoment(moment: EpisodeSnapshot): void;
  /** A card of the similar view was pressed. */
  followSimilarCard(card: Snapshot): void;
  /** The detail view's "View All". */
  openSimilarView(items: SimilarItem[], sourceTitle: string): void;
  /** From the breadcrumb trail: -1 is the home button. */
  navigate(index: number): void;
  /** New results arrived, or the search was emptied: back to the results, trail empty. */
  showResults(): void;
}

type Move = "enter" | "return" | "fresh";

/**
 * The detail trail of a page, with its log lines and the keyboard focus that goes with it.
 *
 * `region` is the scrolling element that holds the page's three views (give it tabIndex -1).
 * The page keeps its results list mounted, only hidden, while a detail is shown, so that the
 * home button brings the results back as they were: the same scroll position and the focus on
 * the card that opened the trail. Entering a view starts it at the top, and the focus moves to
 * the region when the element that had it went out of sight.
 */
export function useDetailTrail(region?: RefObject<HTMLElement | null>): DetailTrail {
  const [state, setState] = useState<TrailState>(emptyTrail);
  const latest = useRef(state);
  latest.current = state;
  const opener = useRef<{ element: Element | null; scrollTop: number } | null>(null);
  const pending = useRef<Move | null>(null);

  const move = useCallback((next: TrailState, kind: Move) => {
    // Fresh results redraw the page anyway, so their move is carried out even when the trail
    // was already empty.
    if (next === latest.current && kind !== "fresh") return;
    latest.current = next;
    pending.current = kind;
    setState(next);
  }, []);

  useLayoutEffect(() => {
    const kind = pending.current;
    if (!kind) return;
    pending.current = null;
    const scroller = region?.current ?? null;
    if (kind === "return") {
      const from = opener.current;
      opener.current = null;
      if (scroller && from) scroller.scrollTop = from.scrollTop;
      if (from?.element instanceof HTMLElement && from.element.isConnected) {
        from.element.focus({ preventScroll: true });
        return;
      }
    } else if (scroller) {
      scroller.scrollTop = 0;
    }
    if (focusLost()) scroller?.focus({ preventScroll: true });
  });

  const actions = useMemo(
    () => ({
      openResult(card: Snapshot) {
        trailLog.memoryClicked(card);
        opener.current = {
          element: document.activeElement,
          scrollTop: region?.current?.scrollTop ?? 0,
        };
        move(openResult(card), "enter");
      },
      followSimilar(item: SimilarItem) {
        trailLog.similarClicked(item);
        move(followSimilar(latest.current, item), "enter");
      },
      followEpisodeMoment(moment: EpisodeSnapshot) {
        trailLog.episodeMomentClicked(moment);
        move(followEpisodeMoment(latest.current, moment), "enter");
      },
      followSimilarCard(card: Snapshot) {
        actions.followSimilar(similarFromCard(card));
      },
      openSimilarView(items: SimilarItem[], sourceTitle: string) {
        trailLog.viewAllSimilar(items.length, sourceTitle);
        move(openSimilarView(latest.current, items, sourceTitle), "enter");
      },
      navigate(index: number) {
        trailLog.navigating(index);
        move(navigateTrail(latest.current, index), index === -1 ? "return" : "enter");
      },
      showResults() {
        opener.current = null;
        move(emptyTrail, "fresh");
      },
    }),
    [move, region],
  );

  // A forgotten moment is never shown again: the trail steps back past it.
  useOnForgotten((forgotten) => {
    const next = withoutForgotten(latest.current, forgotten);
    if (next !== latest.current) move(next, next.trail.length === 0 ? "return" : "enter");
  });

  const similarView = state.similarView;
  const similarCards = useMemo(() => similarView?.items.map(cardFromSimilar) ?? [], [similarView]);
  const breadcrumbs = useMemo(() => breadcrumbEntries(state), [state]);
  return {
    state,
    view: trailView(state),
    current: state.trail.at(-1),
    breadcrumbs,
    similarCards,
    ...actions,
  };
}

/** Whether the keyboard focus fell out of the page: onto the body, or into a hidden view. */
function focusLost(): boolean {
  const active = document.activeElement;
  return !active || active === document.body || active.closest("[hidden]") !== null;
}
