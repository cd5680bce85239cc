import { Suspense } from "react";
import { useRouter } from "../lib/router/useRouter";
import { viewForPath } from "./routes";

/** The view of the current route, drawn into the page region. */
export function RouteView() {
  const { pathname } = useRouter();
  const View = viewForPath(pathname);
  return (
    <Suspense fallback={null}>
      <View />
    </Suspense>
  );
}
