import { useEffect, useState } from "react";
import { memoryApi, type DetailViewData, type SearchResult } from "../../client";

export const detailLoadFailure = "Failed to load details";

interface Settled {
  /** The item whose load last finished; while it is not the item shown, a load is under way. */
  item: SearchResult | null;
  data: DetailViewData | null;
  error: string | null;
}

export interface DetailLoad {
  /** The last successful load's data, kept while the next item loads. */
  data: DetailViewData | null;
  loading: boolean;
  error: string | null;
}

/**
 * Loads what the detail view shows for `item`, again whenever the host hands in another record.
 * Loads may overlap when the user walks on quickly; only the one for the item shown last may
 * fill the view or end the wait, and one that finishes after the item changed is dropped.
 */
export function useDetailLoad(
  item: SearchResult,
  onLoaded: (item: SearchResult) => void,
): DetailLoad {
  const [settled, setSettled] = useState<Settled>({ item: null, data: null, error: null });

  useEffect(() => {
    let shown = true;
    memoryApi.loadDetailViewData(item).then(
      (data) => {
        if (!shown) return;
        setSettled({ item, data, error: null });
        onLoaded(item);
      },
      (failure: unknown) => {
        if (!shown) return;
        console.error("Failed to load detail view data:", failure);
        // The previous item's data would put its title over this item's failure.
        setSettled({ item, data: null, error: detailLoadFailure });
      },
    );
    return () => {
      shown = false;
    };
    // `onLoaded` is read when a load ends; a new callback is no reason to load again.
  }, [item]);

  const loading = settled.item !== item;
  return { data: settled.data, loading, error: loading ? null : settled.error };
}
