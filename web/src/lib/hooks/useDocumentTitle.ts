import { useEffect } from "react";

/** Shows `title` as the document's title while the calling view is on screen. */
export function useDocumentTitle(title: string): void {
  useEffect(() => {
    const previous = document.title;
    document.title = title;
    return () => {
      document.title = previous;
    };
  }, [title]);
}
