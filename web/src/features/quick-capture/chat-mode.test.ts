import { describe, expect, it } from "vitest";
import { chatModeFrom } from "./chat-mode";

describe("the chat switch", () => {
  it.each([
    ["0", false],
    ["false", false],
    ["False", false],
    ["FALSE", false],
    ["off", false],
    ["OFF", false],
    ["oFf", false],
    ["1", true],
    ["no", true],
    ["true", true],
    ["", true],
    [" off", true],
    [undefined, true],
  ])("%j turns chat mode %s", (setting, on) => {
    expect(chatModeFrom(setting)).toBe(on);
  });
});
