import { lazy, type ComponentType, type LazyExoticComponent } from "react";

export interface Route {
  View: LazyExoticComponent<ComponentType>;
  /** The document title while the route is shown; the documents start with the same. */
  title: string;
}

const appTitle = "Tavren";

// Each view is its own chunk: a window showing one route loads only the shell
// and that route's code.
const routes: Readonly<Record<string, Route>> = {
  "/": { View: lazy(() => import("./page")), title: appTitle },
  "/home": { View: lazy(() => import("../features/home/page")), title: appTitle },
  "/timeline": { View: lazy(() => import("../features/timeline/page")), title: appTitle },
  "/memories": { View: lazy(() => import("../features/memories/page")), title: appTitle },
  "/quick-capture": { View: lazy(() => import("../features/quick-capture/page")), title: appTitle },
};

const notFound: Route = {
  View: lazy(() => import("./not-found")),
  title: "404: This page could not be found.",
};

export function routeFor(pathname: string): Route {
  return Object.hasOwn(routes, pathname) ? routes[pathname]! : notFound;
}
