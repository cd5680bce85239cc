// Every route, declared once. The build makes one document per entry (vite/documents.ts); the
// pages pick their view from it. Plain data, so the build reads it without React.

export type Layout = "shell" | "bare";

export interface RouteEntry {
  /** The path the user sees; matched after normalising (no ".html", no trailing "/"). */
  path: string;
  /** The prebuilt document's name: the host serves "/home" from "home.html". */
  document: string;
  /** The document's title, and the page's while the route is shown. */
  title: string;
  /**
   * "shell": drawn inside the title bar and header; "bare": the page alone, and its document
   * loads no shell code (a floating window).
   */
  layout: Layout;
  /**
   * The view's module, relative to src/: the default export of `features/<name>/page.tsx` by
   * convention, loaded lazily as its own chunk.
   */
  view: string;
  /** The document is see-through from its first paint, before any code has run. */
  transparent?: boolean;
  /**
   * The route this one hands over to as soon as it shows; its document loads that route's code
   * along with its own.
   */
  forwardsTo?: string;
}

const appTitle = "Tavren";

export const routeTable: readonly RouteEntry[] = [
  {
    path: "/",
    document: "index",
    title: appTitle,
    layout: "shell",
    view: "app/page.tsx",
    forwardsTo: "/home",
  },
  {
    path: "/home",
    document: "home",
    title: appTitle,
    layout: "shell",
    view: "features/home/page.tsx",
  },
  {
    path: "/timeline",
    document: "timeline",
    title: appTitle,
    layout: "shell",
    view: "features/timeline/page.tsx",
  },
  {
    path: "/memories",
    document: "memories",
    title: appTitle,
    layout: "shell",
    view: "features/memories/page.tsx",
  },
  {
    path: "/quick-capture",
    document: "quick-capture",
    title: appTitle,
    layout: "bare",
    view: "features/quick-capture/page.tsx",
    transparent: true,
  },
];

/** Any other path, in the shell; its own document answers "/404". */
export const notFoundRoute: RouteEntry = {
  path: "/404",
  document: "404",
  title: "404: This page could not be found.",
  layout: "shell",
  view: "app/not-found.tsx",
};

export function routeEntryFor(pathname: string): RouteEntry {
  return routeTable.find((route) => route.path === pathname) ?? notFoundRoute;
}
