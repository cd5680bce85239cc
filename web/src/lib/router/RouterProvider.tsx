import { useCallback, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { normalizePath } from "./normalize-path";
import { RouterContext, type Router } from "./router-context";

function currentPath(): string {
  return normalizePath(window.location.pathname);
}

/** What must be at hand before a path shows: its page's lazily loaded code. */
export type PrepareRoute = (pathname: string) => Promise<unknown>;

// The page on screen stays until the next one's code has arrived, instead of an empty region
// flashing while it loads; only the latest move shows, however the loads overtake each other.
// A load that fails does not hold the move back: the path shows, and its view fails as it
// would have without the wait.
function useLocationPath(prepare?: PrepareRoute): [string, (path: string) => void] {
  const [pathname, setPathname] = useState(currentPath);
  const latest = useRef(0);
  const show = useCallback(
    (path: string) => {
      const move = ++latest.current;
      if (!prepare) {
        setPathname(path);
        return;
      }
      const arrive = () => {
        if (move === latest.current) setPathname(path);
      };
      prepare(path).then(arrive, arrive);
    },
    [prepare],
  );

  useEffect(() => {
    const onPopState = () => show(currentPath());
    window.addEventListener("popstate", onPopState);
    return () => window.removeEventListener("popstate", onPopState);
  }, [show]);

  return [pathname, show];
}

export function RouterProvider({
  prepare,
  children,
}: {
  prepare?: PrepareRoute;
  children: ReactNode;
}) {
  const [pathname, show] = useLocationPath(prepare);

  const go = useCallback(
    (path: string, mode: "push" | "replace") => {
      const target = normalizePath(path);
      if (mode === "push" && target === currentPath()) return;
      if (mode === "push") window.history.pushState(null, "", path);
      else window.history.replaceState(null, "", path);
      show(target);
    },
    [show],
  );

  const router = useMemo<Router>(
    () => ({
      pathname,
      push: (path) => go(path, "push"),
      replace: (path) => go(path, "replace"),
    }),
    [pathname, go],
  );

  return <RouterContext value={router}>{children}</RouterContext>;
}
