import { BottomDock } from "../../components/ui/BottomDock";
import { SearchBar, type SearchBarProps } from "./SearchBar";

/** The search bar pinned to the bottom of a page, over a band that fades the content out. */
export function SearchDock({ className, ...searchBar }: SearchBarProps & { className?: string }) {
  return (
    <BottomDock className={className}>
      <div className="mx-auto max-w-page">
        <SearchBar {...searchBar} />
      </div>
    </BottomDock>
  );
}
