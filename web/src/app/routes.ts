import { lazy, type ComponentType, type LazyExoticComponent } from "react";
import { routeEntryFor, type Layout, type RouteEntry } from "./route-table";

export interface Route extends RouteEntry {
  View: LazyExoticComponent<ComponentType>;
}

// Every view the table may name, each its own chunk: a window showing one route loads only
// its layout and that route's code.
const viewModules = import.meta.glob<{ default: ComponentType }>([
  "../features/*/page.tsx",
  "./page.tsx",
  "./not-found.tsx",
]);

const views = new Map<string, LazyExoticComponent<ComponentType>>();

function loaderOf(entry: RouteEntry): () => Promise<{ default: ComponentType }> {
  const key = entry.view.startsWith("app/") ? `./${entry.view.slice(4)}` : `../${entry.view}`;
  const load = viewModules[key];
  if (!load) throw new Error(`route ${entry.path}: no view module src/${entry.view}`);
  return load;
}

function viewOf(entry: RouteEntry): LazyExoticComponent<ComponentType> {
  let view = views.get(entry.view);
  if (!view) {
    view = lazy(loaderOf(entry));
    views.set(entry.view, view);
  }
  return view;
}

export function routeFor(pathname: string): Route {
  const entry = routeEntryFor(pathname);
  return { ...entry, View: viewOf(entry) };
}

/**
 * Loads the code of the view a move to `pathname` shows in a document of `layout`, so the move
 * waits for it (RouterProvider's `prepare`). A route of the other layout loads its own document
 * instead: nothing to wait for here.
 */
export function prepareRoute(pathname: string, layout: Layout): Promise<unknown> {
  const entry = routeEntryFor(pathname);
  return entry.layout === layout ? loaderOf(entry)() : Promise.resolve();
}
