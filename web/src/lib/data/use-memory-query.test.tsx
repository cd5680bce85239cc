import { act, renderHook, waitFor } from "@testing-library/react";
import { useLayoutEffect } from "react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { createMemoryApi } from "../../client";
import { fakeFetch, jsonAnswer, type RecordedRequest } from "../../client/testing/fake-fetch";
import { useMemoryQuery } from "./use-memory-query";
import { useMemoryRequest } from "./use-memory-request";

/** A recording service whose answers the test releases one by one, in any order. */
function heldService() {
  const held: { request: RecordedRequest; answer: (body: unknown, status?: number) => void }[] = [];
  const fake = fakeFetch(
    (request) =>
      new Promise<Response>((resolve) =>
        held.push({
          request,
          answer: (body, status = 200) =>
            resolve(jsonAnswer(body, status, status === 200 ? "OK" : "Bad")),
        }),
      ),
  );
  const api = createMemoryApi({ baseUrl: "http://127.0.0.1:8000", fetch: fake.fetch });
  return { api, held, fake };
}

let errors: ReturnType<typeof vi.spyOn>;
beforeEach(() => {
  vi.spyOn(console, "log").mockImplementation(() => {});
  errors = vi.spyOn(console, "error").mockImplementation(() => {});
});

describe("useMemoryQuery", () => {
  it("is loading from the first render, then gives the answer", async () => {
    const { api, held, fake } = heldService();
    const { result } = renderHook(() =>
      useMemoryQuery((signal) => api.getEpisode("ep-1", { signal }), []),
    );
    expect(result.current).toMatchObject({ status: "loading", data: undefined });
    await waitFor(() => expect(held).toHaveLength(1));
    expect(fake.urls()).toEqual(["http://127.0.0.1:8000/episodes/ep-1"]);
    await act(async () => held[0]!.answer({ episode_id: "ep-1" }));
    await waitFor(() =>
      expect(result.current).toMatchObject({ status: "success", data: { episode_id: "ep-1" } }),
    );
  });

  it("aborts a superseded load and never shows its late answer under the new key", async () => {
    const { api, held } = heldService();
    const { result, rerender } = renderHook(
      ({ id }) => useMemoryQuery((signal) => api.getEpisode(id, { signal }), [id]),
      { initialProps: { id: "ep-1" } },
    );
    await waitFor(() => expect(held).toHaveLength(1));
    await act(async () => held[0]!.answer({ episode_id: "ep-1" }));
    await waitFor(() => expect(result.current.data).toEqual({ episode_id: "ep-1" }));

    rerender({ id: "ep-2" });
    // The render that changes the key no longer shows ep-1.
    expect(result.current).toMatchObject({ status: "loading", data: undefined });
    rerender({ id: "ep-3" });
    await waitFor(() => expect(held).toHaveLength(3));
    expect(held[1]!.request.init.signal?.aborted).toBe(true);

    await act(async () => held[2]!.answer({ episode_id: "ep-3" }));
    await act(async () => held[1]!.answer({ episode_id: "ep-2" }));
    await waitFor(() =>
      expect(result.current).toMatchObject({ status: "success", data: { episode_id: "ep-3" } }),
    );
    expect(errors).not.toHaveBeenCalled();
  });

  it("commits no render that shows the old key's answer under the new key", async () => {
    const committed: string[] = [];
    const { rerender } = renderHook(
      ({ id }) => {
        const query = useMemoryQuery(async () => `answer for ${id}`, [id]);
        useLayoutEffect(() => {
          committed.push(`${id}: ${query.status} ${query.data ?? ""}`.trim());
        });
      },
      { initialProps: { id: "a" } },
    );
    await waitFor(() => expect(committed).toContain("a: success answer for a"));
    rerender({ id: "b" });
    await waitFor(() => expect(committed).toContain("b: success answer for b"));
    expect(committed.filter((line) => line.startsWith("b:"))).not.toContain(
      "b: success answer for a",
    );
  });

  it("drops the late answer of a loader that ignores its signal", async () => {
    const answers: ((value: string) => void)[] = [];
    const { result, rerender } = renderHook(
      ({ key }) =>
        useMemoryQuery(
          () => new Promise<string>((resolve) => answers.push((text) => resolve(`${text} ${key}`))),
          [key],
        ),
      { initialProps: { key: 1 } },
    );
    rerender({ key: 2 });
    await waitFor(() => expect(answers).toHaveLength(2));
    await act(async () => answers[1]!("second"));
    await act(async () => answers[0]!("first"));
    expect(result.current.data).toBe("second 2");
  });

  it("aborts its load when the view goes away", async () => {
    const { api, held } = heldService();
    const { unmount } = renderHook(() =>
      useMemoryQuery((signal) => api.getUserInfo({ signal }), []),
    );
    await waitFor(() => expect(held).toHaveLength(1));
    unmount();
    expect(held[0]!.request.init.signal?.aborted).toBe(true);
    await act(async () => held[0]!.answer({}));
    expect(errors).not.toHaveBeenCalled();
  });

  it("reports a failure once with the page's text, and reload tries again", async () => {
    const { api, held } = heldService();
    const { result } = renderHook(() =>
      useMemoryQuery((signal) => api.getSnapshot("s", {}, { signal }), [], {
        failureLog: "Failed to load detail view data:",
      }),
    );
    await waitFor(() => expect(held).toHaveLength(1));
    await act(async () => held[0]!.answer({ detail: [{ msg: "Snapshot not found" }] }, 404));
    await waitFor(() => expect(result.current.status).toBe("error"));
    expect(result.current.error).toEqual(new Error("Snapshot not found"));
    expect(errors).toHaveBeenCalledWith(
      "Failed to load detail view data:",
      new Error("Snapshot not found"),
    );

    act(() => result.current.reload());
    expect(result.current.status).toBe("loading");
    await waitFor(() => expect(held).toHaveLength(2));
    await act(async () => held[1]!.answer({ snapshot_id: "s" }));
    await waitFor(() =>
      expect(result.current).toMatchObject({ status: "success", data: { snapshot_id: "s" } }),
    );
  });

  it("loads nothing while disabled, and loads once enabled", async () => {
    const { api, held } = heldService();
    const { result, rerender } = renderHook(
      ({ enabled }) => useMemoryQuery((signal) => api.getUserInfo({ signal }), [], { enabled }),
      { initialProps: { enabled: false } },
    );
    act(() => result.current.reload());
    expect(result.current.status).toBe("idle");
    expect(held).toHaveLength(0);
    rerender({ enabled: true });
    expect(result.current.status).toBe("loading");
    await waitFor(() => expect(held).toHaveLength(1));
  });
});

describe("useMemoryRequest", () => {
  it("loads only when run; a newer run aborts the older and its outcome says so", async () => {
    const { api, held } = heldService();
    const { result } = renderHook(() => useMemoryRequest<{ results: unknown[] }>());
    expect(result.current.status).toBe("idle");

    let first!: Promise<unknown>;
    let second!: Promise<unknown>;
    act(() => {
      first = result.current.run((signal) => api.search({ q: "a" }, { signal }));
    });
    act(() => {
      second = result.current.run((signal) => api.search({ q: "b" }, { signal }));
    });
    expect(result.current.status).toBe("loading");
    await waitFor(() => expect(held).toHaveLength(2));
    expect(held[0]!.request.init.signal?.aborted).toBe(true);
    expect(await first).toEqual({ status: "aborted" });

    await act(async () => held[1]!.answer({ results: ["b"] }));
    expect(await second).toEqual({ status: "success", data: { results: ["b"] } });
    await waitFor(() => expect(result.current.data).toEqual({ results: ["b"] }));

    act(() => result.current.reset());
    expect(result.current).toMatchObject({ status: "idle", data: undefined });
  });
});
