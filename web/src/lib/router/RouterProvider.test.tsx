import { act, render, screen, waitFor } from "@testing-library/react";
import { beforeEach, expect, it } from "vitest";
import { RouterProvider } from "./RouterProvider";
import { useRouter } from "./useRouter";

function Where() {
  const { pathname, push } = useRouter();
  return (
    <>
      <output aria-label="shown">{pathname}</output>
      <button onClick={() => push("/slow")}>slow</button>
      <button onClick={() => push("/fast")}>fast</button>
    </>
  );
}

/** A `prepare` whose loads the test finishes one by one, in any order. */
function heldLoads() {
  const loads = new Map<string, () => void>();
  const prepare = (path: string) => new Promise<void>((done) => loads.set(path, done));
  return { loads, prepare };
}

const shown = () => screen.getByLabelText("shown").textContent;

beforeEach(() => window.history.replaceState(null, "", "/home"));

it("keeps the path on screen until the next one's code is there, and shows only the latest move", async () => {
  const { loads, prepare } = heldLoads();
  render(
    <RouterProvider prepare={prepare}>
      <Where />
    </RouterProvider>,
  );
  act(() => screen.getByRole("button", { name: "slow" }).click());
  act(() => screen.getByRole("button", { name: "fast" }).click());
  // The address moves at once; the page only once its code has come.
  expect(window.location.pathname).toBe("/fast");
  expect(shown()).toBe("/home");

  await act(async () => loads.get("/fast")!());
  await waitFor(() => expect(shown()).toBe("/fast"));
  await act(async () => loads.get("/slow")!());
  expect(shown()).toBe("/fast");
});

it("shows the path even when its code fails to load", async () => {
  render(
    <RouterProvider prepare={() => Promise.reject(new Error("offline"))}>
      <Where />
    </RouterProvider>,
  );
  act(() => screen.getByRole("button", { name: "slow" }).click());
  await waitFor(() => expect(shown()).toBe("/slow"));
});
