/** The head's meta element whose content lists, space-separated, the code to preload when idle. */
export const idlePreloadsName = "tavren-idle-preloads";

/**
 * Preloads the modules the document names for later (vite/idle-preloads.ts): fetched and parsed
 * now, so a later move or the first memory opened waits for no code, and run only once imported.
 * A document without the list (the development server's) preloads nothing.
 */
export function preloadIdleModules(doc: Document = document): void {
  const list = doc.head.querySelector<HTMLMetaElement>(`meta[name="${idlePreloadsName}"]`);
  const hrefs = list?.content.split(/\s+/).filter(Boolean) ?? [];
  const present = new Set(
    [...doc.head.querySelectorAll<HTMLLinkElement>('link[rel="modulepreload"]')].map((link) =>
      link.getAttribute("href"),
    ),
  );
  for (const href of hrefs) {
    if (present.has(href)) continue;
    present.add(href);
    const link = doc.createElement("link");
    link.rel = "modulepreload";
    // The request mode of the document's module scripts, so the import finds this preload.
    link.crossOrigin = "";
    link.href = href;
    doc.head.append(link);
  }
}
