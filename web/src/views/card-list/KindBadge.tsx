import { Brain, Camera, Film, type LucideIcon } from "lucide-react";
import type { CardKind } from "./card-text";

const looks: Record<CardKind, { Glyph: LucideIcon; badge: string; glyph: string }> = {
  Snapshot: {
    Glyph: Camera,
    badge: "bg-sky-500/15 text-sky-600 dark:text-sky-400",
    glyph: "text-sky-500",
  },
  Episode: {
    Glyph: Film,
    badge: "bg-violet-500/15 text-violet-600 dark:text-violet-400",
    glyph: "text-violet-500",
  },
  Memory: {
    Glyph: Brain,
    badge: "bg-amber-500/15 text-amber-600 dark:text-amber-400",
    glyph: "text-amber-500",
  },
};

export function KindBadge({ kind }: { kind: CardKind }) {
  const { Glyph, badge, glyph } = looks[kind];
  return (
    <span
      className={`inline-flex items-center gap-1 rounded-md px-1.5 py-0.5 text-[10px] font-medium ${badge}`}
    >
      <Glyph aria-hidden className={`h-3 w-3 ${glyph}`} />
      {kind}
    </span>
  );
}
