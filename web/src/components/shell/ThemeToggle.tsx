import { Moon, Sun } from "lucide-react";
import { useTheme } from "../../lib/theme/useTheme";
import { Button } from "../ui/Button";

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
    <Button variant="muted" size="icon" aria-label="Toggle theme" onClick={toggleTheme}>
      {glyph}
    </Button>
  );
}
