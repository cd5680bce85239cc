import { useEffect, useLayoutEffect, useRef } from "react";
import { onForgotten, type ForgottenMoments } from "./forgotten-memories";

/** Calls `listener` whenever moments are forgotten, for as long as the view is shown. */
export function useOnForgotten(listener: (forgotten: ForgottenMoments) => void): void {
  const latest = useRef(listener);
  useLayoutEffect(() => {
    latest.current = listener;
  });
  useEffect(() => onForgotten((forgotten) => latest.current(forgotten)), []);
}
