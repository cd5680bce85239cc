import { useCallback, useEffect, useState } from "react";
import { invoke, type ShortcutStatus } from "../../../host";

/** What the host stores when nothing else is chosen. */
export const defaultShortcut = "Command+Option+N";

export interface ShortcutSetting {
  /** The stored text; undefined until the host has answered. */
  shortcut: string | undefined;
  status: ShortcutStatus | undefined;
  /** The host's own words for the last failure, read or save. */
  error: string | null;
  saving: boolean;
  /** Stores and binds `shortcut`; false (with `error` set) when the host refused it. */
  save(shortcut: string): Promise<boolean>;
}

function hostWords(failure: unknown): string {
  if (typeof failure === "string") return failure;
  if (failure instanceof Error) return failure.message;
  return String(failure);
}

/** The quick-capture shortcut as the host holds it, read when the settings open. */
export function useShortcutSetting(): ShortcutSetting {
  const [shortcut, setShortcut] = useState<string>();
  const [status, setStatus] = useState<ShortcutStatus>();
  const [error, setError] = useState<string | null>(null);
  const [saving, setSaving] = useState(false);

  const read = useCallback(async () => {
    const settings = await invoke("get_settings");
    setShortcut(settings.shortcut);
    setStatus(settings.shortcut_status);
  }, []);

  useEffect(() => {
    read().catch((failure: unknown) => setError(hostWords(failure)));
  }, [read]);

  const save = useCallback(
    async (next: string) => {
      setSaving(true);
      setError(null);
      try {
        await invoke("save_settings", { settings: { shortcut: next } });
        await read();
        return true;
      } catch (failure) {
        setError(hostWords(failure));
        return false;
      } finally {
        setSaving(false);
      }
    },
    [read],
  );

  return { shortcut, status, error, saving, save };
}
