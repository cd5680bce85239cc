// Every document ships on Preact's React-compatible API rather than on React, a tenth of its
// size: the views are written against React's API (its types check them), and these aliases
// hand each of React's module names to Preact's counterpart. So the views use only the hooks
// and features that Preact's compatible API has.
export const preactInPlaceOfReact = [
  { find: /^react$/, replacement: "preact/compat" },
  { find: /^react-dom$/, replacement: "preact/compat" },
  { find: /^react-dom\/client$/, replacement: "/src/entries/preact-client.ts" },
  { find: /^react\/jsx-runtime$/, replacement: "preact/jsx-runtime" },
  { find: /^react\/jsx-dev-runtime$/, replacement: "preact/jsx-dev-runtime" },
];
