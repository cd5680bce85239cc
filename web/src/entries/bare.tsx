// The entry of the bare documents (floating windows): the route's view alone, with no title
// bar, no header, no router and none of their code, in a build of its own
// (vite/bare-build.ts).
import "../styles/bare.css";
import { StrictMode, type ComponentType } from "react";
import { createRoot } from "react-dom/client";
import { BareLayout } from "../app/bare-layout";

export function mountBare(View: ComponentType): void {
  const root = document.getElementById("root");
  if (!root) throw new Error("the document has no #root element");
  createRoot(root).render(
    <StrictMode>
      <BareLayout>
        <View />
      </BareLayout>
    </StrictMode>,
  );
}
