import { Fragment, useLayoutEffect, useRef, useState } from "react";
import type { Snapshot } from "../../client";
import type { BreadcrumbItem } from "../breadcrumbs/breadcrumb-item";
import { BreadcrumbNav } from "../breadcrumbs/BreadcrumbNav";
import { layOutCards, nextVisibleCount, pageSize } from "./card-list-model";
import type { SortMode } from "./card-order";
import {
  LessRelevantDivider,
  LoadingMemories,
  NoHighQualityMatches,
  NoMemories,
  RevealButton,
} from "./CardListStates";
import { MemoryCard } from "./MemoryCard";
import { SortMenu } from "./SortMenu";
import { useWhileInView } from "./use-while-in-view";

export interface MemoryCardListProps {
  /** A new list (a new array) starts paging and the reveal afresh; the sort mode stays. */
  memories: Snapshot[];
  breadcrumbs?: BreadcrumbItem[];
  onMemoryClick: (memory: Snapshot) => void;
  onBreadcrumbNavigate?: (index: number) => void;
  isLoading?: boolean;
}

export function MemoryCardList({
  memories,
  breadcrumbs = [],
  onMemoryClick,
  onBreadcrumbNavigate = () => {},
  isLoading = false,
}: MemoryCardListProps) {
  const [sortMode, setSortMode] = useState<SortMode>("match");
  const [menuOpen, setMenuOpen] = useState(false);
  const [revealed, setRevealed] = useState(false);
  const [visibleCount, setVisibleCount] = useState(pageSize);
  const [listShown, setListShown] = useState(memories);
  const root = useRef<HTMLDivElement>(null);
  const focusOnReveal = useRef(false);
  if (listShown !== memories) {
    setListShown(memories);
    setRevealed(false);
    setVisibleCount(pageSize);
    focusOnReveal.current = false;
  }

  const layout = layOutCards(memories, { sortMode, revealed, visibleCount });
  const marker = useRef<HTMLDivElement>(null);
  const paging = layout.hasMore && !isLoading;
  useWhileInView(
    marker,
    paging,
    () => setVisibleCount((count) => nextVisibleCount(layout, count)),
    [visibleCount, layout.high.length, layout.shown.length],
  );

  // The reveal button goes away when pressed; a keyboard user carries on from the first card it
  // brought, rather than from the top of the document. That card may come a page later.
  const reveal = () => {
    focusOnReveal.current = root.current?.contains(document.activeElement) ?? false;
    setRevealed(true);
  };
  useLayoutEffect(() => {
    if (!focusOnReveal.current) return;
    const first = root.current?.querySelector<HTMLElement>("[data-first-revealed] button");
    if (!first) return;
    focusOnReveal.current = false;
    if (focusFellOut()) first.focus();
  });
  const chooseSort = (mode: SortMode) => {
    setSortMode(mode);
    setMenuOpen(false);
  };

  return (
    <div ref={root} className="flex min-h-100 flex-1 flex-col gap-4">
      {breadcrumbs.length > 0 && (
        <div className="rounded-md bg-muted/30 px-3 py-2">
          <BreadcrumbNav items={breadcrumbs} onNavigate={onBreadcrumbNavigate} />
        </div>
      )}
      {memories.length > 0 && !isLoading && (
        <div className="flex items-center justify-between">
          <p className="text-xs text-muted-foreground">{layout.countLine}</p>
          <SortMenu
            mode={sortMode}
            open={menuOpen}
            onOpenChange={setMenuOpen}
            onChoose={chooseSort}
          />
        </div>
      )}
      {isLoading ? (
        <LoadingMemories />
      ) : memories.length === 0 ? (
        <NoMemories />
      ) : layout.visible.length > 0 ? (
        <div className="flex flex-col">
          <ul className="flex flex-col gap-2">
            {layout.visible.map((memory, i) => (
              <Fragment key={i}>
                {i === layout.dividerAt && (
                  <li>
                    <LessRelevantDivider />
                  </li>
                )}
                <li data-first-revealed={i === layout.high.length || undefined}>
                  <MemoryCard memory={memory} onClick={onMemoryClick} />
                </li>
              </Fragment>
            ))}
          </ul>
          {layout.hasMore && <div ref={marker} data-paging-marker className="h-1" />}
          {layout.offersReveal && (
            <div className="mt-4 flex justify-center">
              <RevealButton lowCount={layout.low.length} onReveal={reveal} />
            </div>
          )}
        </div>
      ) : (
        <NoHighQualityMatches lowCount={layout.low.length} onReveal={reveal} />
      )}
    </div>
  );
}

function focusFellOut(): boolean {
  const active = document.activeElement;
  return !active || active === document.body;
}
