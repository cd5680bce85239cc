import { Suspense, useEffect } from "react";
import { useRouter } from "../lib/router/useRouter";
import { routeFor } from "./routes";

/** The view of the current route, drawn into the page region. */
export function RouteView() {
  const { pathname } = useRouter();
  const { View, title } = routeFor(pathname);
  useEffect(() => {
    document.title = title;
  }, [title]);
  return (
    <Suspense fallback={null}>
      <View />
    </Suspense>
  );
}
