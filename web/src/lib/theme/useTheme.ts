import { use } from "react";
import { ThemeContext, type ThemeValue } from "./theme-context";

export function useTheme(): ThemeValue {
  const value = use(ThemeContext);
  if (!value) throw new Error("useTheme must be used within a ThemeProvider");
  return value;
}
