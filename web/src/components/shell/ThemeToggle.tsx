import { Moon, Sun } from "lucide-react";
import { useTheme } from "../../lib/theme/useTheme";
import { headerButtonStyle } from "./header-button";

export function ThemeToggle() {
  const { theme, mounted, toggleTheme } = useTheme();
  // Until the stored choice is known the glyph would be a guess, so the box stays empty.
  const glyph = !mounted ? (
    <span className="block h-4 w-4" />
  ) : theme === "dark" ? (
    <Sun className="h-4 w-4" />
  ) : (
    <Moon className="h-4 w-4" />
  );
  return (
    <button
      type="button"
      aria-label="Toggle theme"
      onClick={toggleTheme}
      className={headerButtonStyle}
    >
      {glyph}
    </button>
  );
}
