import { useEffect } from "react";
import { Spinner } from "../components/ui/Spinner";
import { useRouter } from "../lib/router/useRouter";

/** The root only forwards to the home page; back never returns here. */
export default function RootRedirect() {
  const { replace } = useRouter();
  useEffect(() => replace("/home"), [replace]);
  return (
    <div className="flex h-screen items-center justify-center bg-background">
      <Spinner size="large" />
    </div>
  );
}
