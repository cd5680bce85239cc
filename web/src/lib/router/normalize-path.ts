// The host serves "/home" from home.html and may load the root page as
// "/index.html"; routes are matched on the path the user thinks of.
export function normalizePath(pathname: string): string {
  let path = pathname;
  if (path.endsWith("/index.html")) path = path.slice(0, -"index.html".length);
  else if (path.endsWith(".html")) path = path.slice(0, -".html".length);
  while (path.length > 1 && path.endsWith("/")) path = path.slice(0, -1);
  return path === "" ? "/" : path;
}
