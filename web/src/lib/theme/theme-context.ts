import { createContext } from "react";

export interface ThemeValue {
  /** "dark" or "light" in practice; an unexpected stored text is kept as it is. */
  theme: string;
  /** False until the provider has read the stored choice. */
  mounted: boolean;
  toggleTheme: () => void;
}

export const ThemeContext = createContext<ThemeValue | null>(null);
