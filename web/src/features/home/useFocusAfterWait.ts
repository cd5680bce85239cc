import { useCallback, useEffect, useRef, type RefObject } from "react";

/**
 * A disabled input loses the keyboard focus. Call `noteFocus` as a wait begins that disables
 * `input`: when the focus was inside `scope` then, it comes back to the input once `waiting`
 * ends, the caret at its end, so the user types on where they left off.
 */
export function useFocusAfterWait(
  waiting: boolean,
  scope: RefObject<HTMLElement | null>,
  input: RefObject<HTMLInputElement | null>,
): { noteFocus: () => void } {
  const hadFocus = useRef(false);

  useEffect(() => {
    if (waiting || !hadFocus.current) return;
    hadFocus.current = false;
    const field = input.current;
    if (!field) return;
    field.focus();
    field.setSelectionRange(field.value.length, field.value.length);
  }, [waiting, input]);

  const noteFocus = useCallback(() => {
    hadFocus.current = scope.current?.contains(document.activeElement) ?? false;
  }, [scope]);
  return { noteFocus };
}
