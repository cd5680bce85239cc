import { use } from "react";
import { RouterContext, type Router } from "./router-context";

export function useRouter(): Router {
  const router = use(RouterContext);
  if (!router) throw new Error("useRouter must be used within a RouterProvider");
  return router;
}
