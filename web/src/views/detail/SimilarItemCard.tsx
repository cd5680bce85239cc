import { Brain, Film, Monitor, type LucideIcon } from "lucide-react";
import { similarityPercent, type SimilarItem } from "../../client";
import { focusRing } from "../../components/ui/focus-ring";
import { Picture } from "../../components/ui/Picture";
import { fraction, text } from "./record-fields";
import { similarKind, similarTileLabel, type SimilarKind } from "./similar-tile";
import { useAfterLeadPicture } from "./lead-picture";
import { useImageAddress } from "./use-image-address";
import { cx } from "../../lib/cx";

export interface SimilarItemCardProps {
  item: SimilarItem;
  onClick: () => void;
}

const badges: Record<SimilarKind, { icon: LucideIcon; look: string }> = {
  Snapshot: { icon: Monitor, look: "bg-sky-500/80" },
  Episode: { icon: Film, look: "bg-violet-500/80" },
  Memory: { icon: Brain, look: "bg-amber-500/80" },
};

/** One similar memory as a picture tile with its kind, its match and its title. */
export function SimilarItemCard({ item, onClick }: SimilarItemCardProps) {
  const image = useImageAddress(item.image_path);
  const source = useAfterLeadPicture(image);
  const kind = similarKind(item);
  const { icon: KindIcon, look } = badges[kind];
  const similarity = fraction(item.similarity);
  return (
    <button
      type="button"
      onClick={onClick}
      className={cx(
        "group relative block h-40 w-full overflow-hidden rounded-md text-left transition-shadow hover:ring-2 hover:ring-primary/30",
        focusRing,
      )}
    >
      {image ? (
        <Picture
          src={source}
          decoding="async"
          alt={text(item.title) ?? "Similar memory"}
          className="absolute inset-0 h-full w-full"
        />
      ) : (
        <span className="absolute inset-0 bg-muted" aria-hidden />
      )}
      <span
        className={cx(
          "absolute top-2 left-2 flex items-center gap-1 rounded-md px-1.5 py-0.5 backdrop-blur-sm",
          look,
        )}
      >
        <KindIcon size={12} className="text-white" aria-hidden />
        <span className="text-[10px] font-medium text-white">{kind}</span>
      </span>
      <span
        className="absolute inset-x-0 bottom-0 h-16 bg-linear-to-t from-black/90 to-transparent"
        aria-hidden
      />
      <span className="absolute inset-x-0 bottom-0 block p-2.5">
        {similarity !== undefined && (
          <span className="block text-[10px] text-white/60">
            {similarityPercent(similarity)}% match
          </span>
        )}
        <span className="block truncate text-xs font-medium text-white">
          {similarTileLabel(item)}
        </span>
      </span>
    </button>
  );
}
