import { Tag, Users, type LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import type { SearchResult, SnapshotDetail } from "../../client";
import { MetaRow } from "./MetaRow";
import { text, textList } from "./record-fields";
import { cx } from "../../lib/cx";

/** Summary, key points, application and address, tags and entities; each only with content. */
export function DetailBlocks({ record }: { record: SnapshotDetail | SearchResult }) {
  const summary = text(record.summary);
  const bullets = textList(record.bullets);
  const tags = textList(record.tags);
  const entities = textList(record.entities);
  return (
    <div className="space-y-6">
      {summary && (
        <Block title="Summary">
          <p className="text-sm leading-relaxed wrap-break-word whitespace-pre-line text-muted-foreground">
            {summary}
          </p>
        </Block>
      )}
      {bullets.length > 0 && (
        <Block title="Key Points">
          <ul className="space-y-1.5">
            {bullets.map((bullet, index) => (
              <li key={index} className="flex gap-2 text-sm text-muted-foreground">
                <span className="mt-1.5 h-1 w-1 shrink-0 rounded-full bg-primary" aria-hidden />
                <span className="min-w-0 wrap-break-word">{bullet}</span>
              </li>
            ))}
          </ul>
        </Block>
      )}
      <MetaRow app={record.app} url={record.url} />
      {tags.length > 0 && (
        <Block title="Tags" icon={Tag}>
          <Chips entries={tags} look="bg-primary/10 text-primary" />
        </Block>
      )}
      {entities.length > 0 && (
        <Block title="Entities" icon={Users}>
          <Chips entries={entities} look="bg-secondary/20 text-secondary" />
        </Block>
      )}
    </div>
  );
}

function Block({
  title,
  icon: Icon,
  children,
}: {
  title: string;
  icon?: LucideIcon;
  children: ReactNode;
}) {
  return (
    <section>
      <h3 className="mb-2 flex items-center gap-2 text-sm font-medium text-foreground">
        {Icon && <Icon size={14} aria-hidden />}
        {title}
      </h3>
      {children}
    </section>
  );
}

function Chips({ entries, look }: { entries: string[]; look: string }) {
  return (
    <ul className="flex flex-wrap gap-1.5">
      {entries.map((entry, index) => (
        <li
          key={index}
          className={cx("max-w-full rounded-full px-2 py-0.5 text-xs wrap-anywhere", look)}
        >
          {entry}
        </li>
      ))}
    </ul>
  );
}
