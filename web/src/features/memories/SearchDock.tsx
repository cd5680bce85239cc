import { cx } from "../../lib/cx";
import { SearchBar, type SearchBarProps } from "./SearchBar";

/** The search bar pinned to the bottom of a page, over a band that fades the content out. */
export function SearchDock({ className, ...searchBar }: SearchBarProps & { className?: string }) {
  return (
    <div className={cx("pointer-events-none absolute inset-x-0 bottom-0", className)}>
      {/* The fading band lets presses through to the content beneath it. */}
      <div
        aria-hidden
        className="h-16 bg-linear-to-t from-background via-background/80 to-transparent"
      />
      <div className="pointer-events-auto bg-background px-8 pb-6">
        <div className="mx-auto max-w-page">
          <SearchBar {...searchBar} />
        </div>
      </div>
    </div>
  );
}
