import { startTransition, useCallback, useEffect, useMemo, useState, type ReactNode } from "react";
import { normalizePath } from "./normalize-path";
import { RouterContext, type Router } from "./router-context";

function currentPath(): string {
  return normalizePath(window.location.pathname);
}

// Route changes run as transitions, so the page on screen stays until the next
// page's lazily loaded code has arrived instead of flashing an empty region.
function useLocationPath(): [string, (path: string) => void] {
  const [pathname, setPathname] = useState(currentPath);
  const show = useCallback((path: string) => startTransition(() => setPathname(path)), []);

  useEffect(() => {
    const onPopState = () => show(currentPath());
    window.addEventListener("popstate", onPopState);
    return () => window.removeEventListener("popstate", onPopState);
  }, [show]);

  return [pathname, show];
}

export function RouterProvider({ children }: { children: ReactNode }) {
  const [pathname, show] = useLocationPath();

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
