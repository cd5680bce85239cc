// The shortcut in two directions: the stored text shown the way the desktop writes it, and the
// text a key press names. The host alone decides what registers; nothing here refuses a key.

type Modifier = "Super" | "Ctrl" | "Alt" | "Shift";

const modifierNames: Record<string, Modifier> = {
  cmd: "Super",
  command: "Super",
  meta: "Super",
  super: "Super",
  ctrl: "Ctrl",
  control: "Ctrl",
  alt: "Alt",
  option: "Alt",
  shift: "Shift",
};

// The order desktops list modifiers in ("Super+Alt+N").
const modifierOrder: readonly Modifier[] = ["Super", "Ctrl", "Alt", "Shift"];

const keyWords: Record<string, string> = { space: "Space", enter: "Enter", esc: "Escape" };

function keyLabel(piece: string): string {
  if (piece.length === 1) return piece.toUpperCase();
  return keyWords[piece] ?? piece.charAt(0).toUpperCase() + piece.slice(1);
}

function joined(modifiers: ReadonlySet<Modifier>, key: string): string {
  return [...modifierOrder.filter((modifier) => modifiers.has(modifier)), key].join("+");
}

/**
 * "Command+Option+N" as "Super+Alt+N". A text the host could not read either (no key, an
 * empty piece) is shown as it is stored, so the user sees what the file holds.
 */
export function desktopShortcutText(stored: string): string {
  const modifiers = new Set<Modifier>();
  let key: string | undefined;
  for (const raw of stored.split("+")) {
    const piece = raw.trim().toLowerCase();
    const modifier = modifierNames[piece];
    if (modifier) modifiers.add(modifier);
    else if (piece === "") return stored;
    else key = keyLabel(piece);
  }
  return key === undefined ? stored : joined(modifiers, key);
}

/** What one key press means while a new shortcut is being recorded. */
export type RecordedPress =
  /** Escape alone: the change is called off. */
  | { kind: "cancel" }
  /** A modifier on its own, or a key without one: keep listening. */
  | { kind: "incomplete" }
  /** Modifiers and a key: the shortcut to save, in the desktop's words. */
  | { kind: "combination"; text: string };

export interface KeyPress {
  key: string;
  code: string;
  metaKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  shiftKey: boolean;
}

const modifierKeys = new Set([
  "Shift",
  "Control",
  "Alt",
  "AltGraph",
  "Meta",
  "Super",
  "Hyper",
  "OS",
]);

// The key by its place on the keyboard, so Shift+Alt+N reads N rather than the character
// those modifiers make of it.
function pressedKey(press: KeyPress): string {
  const letterOrDigit = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(press.code);
  if (letterOrDigit) return letterOrDigit[1] ?? letterOrDigit[2] ?? "";
  if (press.code === "Space") return "Space";
  if (press.code === "Enter" || press.code === "NumpadEnter") return "Enter";
  if (press.key.length === 1) return press.key.toUpperCase();
  return press.key;
}

/**
 * A shortcut needs Super, Ctrl or Alt: a bare key, or one with Shift only, would be taken
 * from every program's typing.
 */
export function recordedPress(press: KeyPress): RecordedPress {
  const modifiers = new Set<Modifier>();
  if (press.metaKey) modifiers.add("Super");
  if (press.ctrlKey) modifiers.add("Ctrl");
  if (press.altKey) modifiers.add("Alt");
  if (press.shiftKey) modifiers.add("Shift");
  if (press.key === "Escape" && modifiers.size === 0) return { kind: "cancel" };
  if (modifierKeys.has(press.key)) return { kind: "incomplete" };
  if (!press.metaKey && !press.ctrlKey && !press.altKey) return { kind: "incomplete" };
  return { kind: "combination", text: joined(modifiers, pressedKey(press)) };
}
