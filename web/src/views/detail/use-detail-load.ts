import { useState } from "react";
import {
  isServiceUnreachable,
  memoryApi,
  type DetailViewData,
  type SearchResult,
  type ServiceUnreachableError,
} from "../../client";
import { useMemoryQuery } from "../../lib/data";

export const detailLoadFailure = "Failed to load details";

export interface DetailLoad {
  /** The last successful load's data, kept while the next item loads. */
  data: DetailViewData | null;
  loading: boolean;
  error: string | null;
  /** The load found no service at all; `retry` asks again. */
  unreachable: ServiceUnreachableError | null;
  retry(): void;
}

/**
 * Loads what the detail view shows for `item`, again whenever the host hands in another record.
 * Loads overlap when the user walks on quickly: a new item abandons the load before it, so only
 * the load of the item shown last fills the view or ends the wait. The previous item's data
 * stays for the heading until then.
 */
export function useDetailLoad(
  item: SearchResult,
  onLoaded: (item: SearchResult) => void,
): DetailLoad {
  const query = useMemoryQuery((signal) => memoryApi.loadDetailViewData(item, { signal }), [item], {
    failureLog: "Failed to load detail view data:",
  });
  const [kept, setKept] = useState<DetailViewData | null>(null);

  if (query.status === "success" && query.data !== kept) {
    setKept(query.data);
    onLoaded(item);
  }
  // The previous item's data would put its title over this item's failure.
  if (query.status === "error" && kept !== null) setKept(null);

  return {
    data: query.status === "success" ? query.data : kept,
    loading: query.status === "loading" || query.status === "idle",
    error: query.status === "error" ? detailLoadFailure : null,
    unreachable: isServiceUnreachable(query.error) ? query.error : null,
    retry: query.reload,
  };
}
