import { Search } from "lucide-react";
import { useEffect, useRef, useState, type FormEvent } from "react";
import { memoryApi, type Snapshot, type SnapshotList } from "../../client";
import { Button } from "../../components/ui/Button";
import { Spinner } from "../../components/ui/Spinner";
import { useMemoryRequest } from "../../lib/data";
import type { PriorityFilter } from "../breadcrumbs/breadcrumb-item";
import { FilterChip } from "./FilterChip";
import { searchLog } from "./search-log";

/** How a search failed, and a way to run the same search again (a "Retry" button). */
export interface SearchFailure {
  error: Error;
  retry: () => void;
}

export interface SearchBarProps {
  /**
   * A search ended (with its hits, or none and the failure when it failed), or the query was
   * emptied.
   */
  onSearchResults: (snapshots: Snapshot[], query: string, failure?: SearchFailure) => void;
  onSearchStart: () => void;
  /** Owned by the page: true from `onSearchStart` until it has the results. */
  isLoading: boolean;
  activePriorityFilter?: PriorityFilter | null;
  onRemovePriorityFilter?: () => void;
}

export function SearchBar({
  onSearchResults,
  onSearchStart,
  isLoading,
  activePriorityFilter,
  onRemovePriorityFilter,
}: SearchBarProps) {
  const [query, setQuery] = useState("");
  // Holds a second Enter off even before the page has drawn its loading state.
  const searching = useRef(false);
  // Leaving the page abandons a search under way; its answer then reaches nobody.
  const request = useMemoryRequest<SnapshotList>();
  const input = useRef<HTMLInputElement>(null);
  // The input is disabled while a search runs, which takes the keyboard focus from it; it gets
  // the focus back afterwards when it had it, so the next query can be typed straight away.
  const refocus = useRef(false);
  useEffect(() => {
    if (isLoading || !refocus.current) return;
    refocus.current = false;
    input.current?.focus();
  }, [isLoading]);
  const canSearch = query.trim() !== "" && !isLoading;

  const changeQuery = (next: string) => {
    const before = query;
    setQuery(next);
    if (before.trim() !== "" && next.trim() === "") {
      searchLog.cleared();
      onSearchResults([], "");
    }
  };

  const search = (event: FormEvent) => {
    event.preventDefault();
    refocus.current = document.activeElement === input.current;
    void run(query);
  };

  const run = async (text: string) => {
    const trimmed = text.trim();
    if (trimmed === "" || isLoading || searching.current) return;
    searching.current = true;
    searchLog.starting(trimmed);
    onSearchStart();
    searchLog.calling();
    const outcome = await request.run((signal) =>
      memoryApi.searchSnapshots(
        { query: trimmed, k: 30, threshold: 0.3, include_stats: true, include_image: true },
        { signal },
      ),
    );
    searching.current = false;
    if (outcome.status === "aborted") return;
    if (outcome.status === "success") {
      const snapshots = outcome.data.snapshots ?? [];
      searchLog.answered(outcome.data, snapshots.length);
      onSearchResults(snapshots, text);
    } else {
      searchLog.failed(outcome.error);
      onSearchResults([], text, { error: outcome.error, retry: () => void run(text) });
    }
  };

  return (
    <form
      role="search"
      onSubmit={search}
      className="mx-auto flex w-full max-w-dock flex-col gap-2 rounded-lg border border-border bg-muted/50 px-4 py-3"
    >
      {activePriorityFilter && onRemovePriorityFilter && (
        <div className="flex">
          <FilterChip label={activePriorityFilter.title} onRemove={onRemovePriorityFilter} />
        </div>
      )}
      <div className="flex items-center gap-3">
        <input
          ref={input}
          type="text"
          aria-label="Search your memories"
          placeholder="Search your memories..."
          value={query}
          disabled={isLoading}
          onChange={(event) => changeQuery(event.target.value)}
          className="min-w-0 flex-1 bg-transparent text-sm text-foreground outline-none placeholder:text-muted-foreground disabled:opacity-50"
        />
        <Button
          type="submit"
          variant="primary"
          size="pill"
          aria-label="Search"
          disabled={!canSearch}
          className="duration-200"
        >
          {isLoading ? <Spinner size="small" /> : <Search aria-hidden className="h-4 w-4" />}
        </Button>
      </div>
    </form>
  );
}
