import { LayoutGrid, Sparkles } from "lucide-react";
import { displayKey, type SimilarItem } from "../../client";
import { Button } from "../../components/ui/Button";
import { similarPanelContent } from "./similar-panel";
import { SimilarItemCard } from "./SimilarItemCard";

interface SimilarPanelProps {
  similar: readonly SimilarItem[];
  onSimilarClick?: (item: SimilarItem) => void;
  /** Given only when the host page can show the whole list. */
  onViewAll?: () => void;
}

/** The side card of memories like this one: six tiles, and the way to all of them. */
export function SimilarPanel({ similar, onSimilarClick, onViewAll }: SimilarPanelProps) {
  const { tiles, offersViewAll } = similarPanelContent(similar, onViewAll !== undefined);
  return (
    <aside
      aria-label="Similar"
      className="self-start overflow-hidden rounded-lg border bg-linear-to-b from-card to-card/80"
    >
      <div className="flex items-center justify-between border-b border-border/50 bg-muted/30 px-5 py-4">
        <h3 className="flex items-center gap-2 text-sm font-medium text-foreground">
          <Sparkles size={16} className="text-amber-500" aria-hidden />
          Similar
        </h3>
        {offersViewAll && (
          <Button
            size="none"
            onClick={onViewAll}
            className="gap-1.5 rounded-sm px-2.5 py-1 text-xs enabled:hover:bg-muted/80"
          >
            <LayoutGrid size={14} aria-hidden />
            View All
          </Button>
        )}
      </div>
      <div className="p-5">
        {tiles.length === 0 ? (
          <p className="py-8 text-center text-xs text-muted-foreground">No similar items found</p>
        ) : (
          <ul className="grid gap-3 sm:grid-cols-2 lg:grid-cols-1">
            {tiles.map((item, index) => (
              <li key={displayKey(item, index)}>
                <SimilarItemCard item={item} onClick={() => onSimilarClick?.(item)} />
              </li>
            ))}
          </ul>
        )}
      </div>
    </aside>
  );
}
