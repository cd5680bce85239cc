import { useEffect } from "react";
import { useRouter } from "../lib/router/useRouter";

export default function RootRedirect() {
  const { replace } = useRouter();
  useEffect(() => replace("/home"), [replace]);
  return null;
}
