import "../styles/globals.css";
import { StrictMode, type ComponentType, type ReactNode } from "react";
import { createRoot } from "react-dom/client";
import type { Layout } from "../app/route-table";
import { RouteView } from "../app/RouteView";
import { prepareRoute } from "../app/routes";
import { RouterProvider } from "../lib/router/RouterProvider";

/** Draws the document's routes inside its layout. Each layout has an entry of its own. */
export function mount(layout: Layout, Frame: ComponentType<{ children: ReactNode }>): void {
  const root = document.getElementById("root");
  if (!root) throw new Error("the document has no #root element");
  createRoot(root).render(
    <StrictMode>
      <RouterProvider prepare={(pathname) => prepareRoute(pathname, layout)}>
        <Frame>
          <RouteView layout={layout} />
        </Frame>
      </RouterProvider>
    </StrictMode>,
  );
}
