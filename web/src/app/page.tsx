import { useLayoutEffect } from "react";
import { Spinner } from "../components/ui/Spinner";
import { useRouter } from "../lib/router/useRouter";

/** The root only forwards to the home page; back never returns here. */
export default function RootRedirect() {
  const { replace } = useRouter();
  // With the drawing that shows the spinner, not a frame after it: the home page's code is
  // asked for at once, and the spinner stays until it has arrived.
  useLayoutEffect(() => replace("/home"), [replace]);
  return (
    <div className="flex h-screen items-center justify-center bg-background">
      <Spinner size="large" />
    </div>
  );
}
