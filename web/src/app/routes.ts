import { lazy, type ComponentType, type LazyExoticComponent } from "react";
import { routeEntryFor, type RouteEntry } from "./route-table";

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

function viewOf(entry: RouteEntry): LazyExoticComponent<ComponentType> {
  let view = views.get(entry.view);
  if (!view) {
    const key = entry.view.startsWith("app/") ? `./${entry.view.slice(4)}` : `../${entry.view}`;
    const load = viewModules[key];
    if (!load) throw new Error(`route ${entry.path}: no view module src/${entry.view}`);
    view = lazy(load);
    views.set(entry.view, view);
  }
  return view;
}

export function routeFor(pathname: string): Route {
  const entry = routeEntryFor(pathname);
  return { ...entry, View: viewOf(entry) };
}
