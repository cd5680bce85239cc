import { lazy, type ComponentType, type LazyExoticComponent } from "react";

type RouteView = LazyExoticComponent<ComponentType>;

// Each view is its own chunk: a window showing one route loads only the shell
// and that route's code.
const routeViews: Readonly<Record<string, RouteView>> = {
  "/": lazy(() => import("./page")),
  "/home": lazy(() => import("./home/page")),
  "/timeline": lazy(() => import("./timeline/page")),
  "/memories": lazy(() => import("./memories/page")),
  "/quick-capture": lazy(() => import("./quick-capture/page")),
};

const NotFoundView: RouteView = lazy(() => import("./not-found"));

export function viewForPath(pathname: string): RouteView {
  return Object.hasOwn(routeViews, pathname) ? routeViews[pathname]! : NotFoundView;
}
