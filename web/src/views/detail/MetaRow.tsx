import { ExternalLink, Globe, Monitor } from "lucide-react";
import { focusRing } from "../../components/ui/focus-ring";
import { text } from "./record-fields";
import { linkableAddress } from "./safe-link";
import { cx } from "../../lib/cx";

/** Application and address of the moment; the row stays even when it has neither. */
export function MetaRow({ app, url }: { app: unknown; url: unknown }) {
  const appName = text(app);
  const address = text(url);
  return (
    <div
      data-testid="detail-meta"
      className="flex flex-wrap items-center gap-4 text-xs text-muted-foreground"
    >
      {appName && (
        <span className="flex items-center gap-1.5">
          <Monitor size={14} aria-hidden />
          {appName}
        </span>
      )}
      {address && <Address address={address} />}
    </div>
  );
}

function Address({ address }: { address: string }) {
  const href = linkableAddress(address);
  const label = <span className="max-w-[200px] truncate">{address}</span>;
  if (!href) {
    return (
      <span className="flex min-w-0 items-center gap-1.5" title={address}>
        <Globe size={14} className="shrink-0" aria-hidden />
        {label}
      </span>
    );
  }
  return (
    <a
      href={href}
      target="_blank"
      rel="noopener noreferrer"
      title={address}
      className={cx(
        "flex min-w-0 items-center gap-1.5 rounded-sm transition-colors hover:text-foreground",
        focusRing,
      )}
    >
      <Globe size={14} className="shrink-0" aria-hidden />
      {label}
      <ExternalLink size={12} className="shrink-0" aria-hidden />
    </a>
  );
}
