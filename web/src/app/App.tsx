import { RouterProvider } from "../lib/router/RouterProvider";
import { RootLayout } from "./layout";
import { RouteView } from "./RouteView";

export function App() {
  return (
    <RouterProvider>
      <RootLayout>
        <RouteView />
      </RootLayout>
    </RouterProvider>
  );
}
