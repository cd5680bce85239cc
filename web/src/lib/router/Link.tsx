import type { AnchorHTMLAttributes, MouseEvent } from "react";
import { useRouter } from "./useRouter";

type LinkProps = Omit<AnchorHTMLAttributes<HTMLAnchorElement>, "href"> & { href: string };

function opensElsewhere(event: MouseEvent<HTMLAnchorElement>): boolean {
  return event.button !== 0 || event.metaKey || event.ctrlKey || event.shiftKey || event.altKey;
}

/** An in-document link: switches the route without reloading the document. */
export function Link({ href, onClick, ...rest }: LinkProps) {
  const { push } = useRouter();
  const handleClick = (event: MouseEvent<HTMLAnchorElement>) => {
    onClick?.(event);
    if (event.defaultPrevented || opensElsewhere(event)) return;
    event.preventDefault();
    push(href);
  };
  return <a href={href} onClick={handleClick} {...rest} />;
}
