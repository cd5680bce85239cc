import { useEffect, useLayoutEffect, useRef, useSyncExternalStore } from "react";
import { forgettingGeneration, onForgotten, type ForgottenMoments } from "./forgotten-memories";

/** Calls `listener` whenever moments are forgotten, for as long as the view is shown. */
export function useOnForgotten(listener: (forgotten: ForgottenMoments) => void): void {
  const latest = useRef(listener);
  useLayoutEffect(() => {
    latest.current = listener;
  });
  useEffect(() => onForgotten((forgotten) => latest.current(forgotten)), []);
}

/** A number that changes with every forgetting: put it in a query's dependencies to reload. */
export function useForgettingGeneration(): number {
  return useSyncExternalStore(onForgotten, forgettingGeneration);
}
