import { Suspense, useEffect } from "react";
import { useRouter } from "../lib/router/useRouter";
import type { Layout } from "./route-table";
import { routeFor } from "./routes";

/**
 * The view of the current route, drawn into the page region. A route of the other layout has
 * another document, so reaching one in this document loads that document instead.
 */
export function RouteView({ layout }: { layout: Layout }) {
  const { pathname } = useRouter();
  const route = routeFor(pathname);
  const elsewhere = route.layout !== layout;
  useEffect(() => {
    if (elsewhere) window.location.replace(pathname);
    else document.title = route.title;
  }, [elsewhere, pathname, route.title]);
  if (elsewhere) return null;
  return (
    <Suspense fallback={null}>
      <route.View />
    </Suspense>
  );
}
