/// <reference types="vite/client" />

// Build-time settings, taken from the environment of the build.
interface ImportMetaEnv {
  /** Address of the memory service; the client falls back to its default when unset. */
  readonly NEXT_PUBLIC_TAVREN_API_URL?: string;
  /** Chat mode of the quick-capture page; off only for "0", "false" or "off". */
  readonly NEXT_PUBLIC_FEATURE_CHAT?: string;
}

interface ImportMeta {
  readonly env: ImportMetaEnv;
}
