import { createContext } from "react";

export interface Router {
  /** The current route path, normalised (no ".html", no trailing slash). */
  pathname: string;
  /** Shows another route without reloading the document; adds a history entry. */
  push: (path: string) => void;
  /** Like `push`, but replaces the current history entry. */
  replace: (path: string) => void;
}

export const RouterContext = createContext<Router | null>(null);
