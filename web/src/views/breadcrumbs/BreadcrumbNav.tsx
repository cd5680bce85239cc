import { ChevronRight, House, Sparkles } from "lucide-react";
import { isSimilarEntry, type BreadcrumbItem } from "./breadcrumb-item";
import { focusRing } from "../../components/ui/focus-ring";

export interface BreadcrumbNavProps {
  items: BreadcrumbItem[];
  /** -1 for the home button, otherwise the pressed entry's index (the last one included). */
  onNavigate: (index: number) => void;
}

const entryLook = {
  earlier: "text-muted-foreground hover:bg-muted/50 hover:text-foreground",
  current: "font-medium text-foreground",
  currentSimilar: "font-medium bg-amber-500/10 text-amber-600 dark:text-amber-400",
};

export function BreadcrumbNav({ items, onNavigate }: BreadcrumbNavProps) {
  if (items.length === 0) return null;
  return (
    // The row scrolls, so it clips: 4 px of room inside it (given back outside) keep the entries'
    // focus rings whole.
    <nav
      aria-label="Breadcrumb"
      className="scrollbar-hidden -m-1 flex items-center gap-1 overflow-x-auto p-1 text-sm"
    >
      <button
        type="button"
        aria-label="Back to results"
        onClick={() => onNavigate(-1)}
        className={`shrink-0 rounded-sm px-2 py-1 text-muted-foreground transition-colors hover:bg-muted/50 hover:text-foreground ${focusRing}`}
      >
        <House aria-hidden className="h-4 w-4" />
      </button>
      {items.map((item, index) => {
        const last = index === items.length - 1;
        const similar = isSimilarEntry(item);
        const look = !last
          ? entryLook.earlier
          : similar
            ? entryLook.currentSimilar
            : entryLook.current;
        return (
          <span key={`${index}:${item.id}`} className="flex shrink-0 items-center gap-1">
            <ChevronRight aria-hidden className="h-4 w-4 shrink-0 text-muted-foreground/50" />
            <button
              type="button"
              title={item.label}
              aria-current={last ? "page" : undefined}
              onClick={() => onNavigate(index)}
              className={`flex max-w-56 shrink-0 items-center gap-1.5 rounded-sm px-2 py-1 transition-colors ${look} ${focusRing}`}
            >
              {similar && <Sparkles aria-hidden className="h-3.5 w-3.5 shrink-0" />}
              <span className="truncate">{item.label}</span>
            </button>
          </span>
        );
      })}
    </nav>
  );
}
