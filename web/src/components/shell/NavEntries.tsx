import { Link } from "../../lib/router/Link";
import { useRouter } from "../../lib/router/useRouter";
import { focusRing } from "../ui/focus-ring";
import { isActiveEntry, navEntries } from "./nav-entries";

const entryStyle = `rounded-sm px-4 py-1.5 text-sm transition-colors ${focusRing}`;
const activeStyle = "bg-muted/50 text-foreground";
const idleStyle = "text-muted-foreground hover:bg-muted/30 hover:text-foreground";

export function NavEntries() {
  const { pathname } = useRouter();
  return (
    <nav className="ml-5 flex items-center gap-1">
      {navEntries.map(({ label, path }) => {
        const active = isActiveEntry(path, pathname);
        return (
          <Link
            key={path}
            href={path}
            aria-current={active ? "page" : undefined}
            className={`${entryStyle} ${active ? activeStyle : idleStyle}`}
          >
            {label}
          </Link>
        );
      })}
    </nav>
  );
}
