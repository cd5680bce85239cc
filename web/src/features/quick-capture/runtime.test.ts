import * as compat from "preact/compat";
import * as React from "react";
import { expect, it } from "vitest";

// The card's tests are only worth their run on Preact if "react" really is Preact there.
it.runIf(process.env.TAVREN_CARD_RUNTIME === "preact")("reaches React's API through Preact", () => {
  expect(React.createElement).toBe(compat.createElement);
});
