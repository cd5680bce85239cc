// The rules that keep the interface's shape: the hooks' rules, the direction of imports between
// the layers, and the two seams (only src/host talks to the host, only src/client fetches).
// Formatting is Prettier's and types are tsc's, so neither is checked here.
import boundaries from "eslint-plugin-boundaries";
import reactHooks from "eslint-plugin-react-hooks";
import tseslint from "typescript-eslint";

// Every layer may import its own kind and what lies below it; nothing imports upwards.
const layers = {
  app: ["app", "feature", "view", "component", "lib", "client", "host"],
  feature: ["view", "component", "lib", "client", "host"],
  view: ["view", "component", "lib", "client", "host"],
  component: ["component", "lib", "client", "host"],
  lib: ["lib", "client", "host"],
  client: ["client"],
  host: ["host"],
};

export default tseslint.config(
  { ignores: ["dist/", "node_modules/", "coverage/"] },
  {
    files: ["src/**/*.{ts,tsx,js}"],
    languageOptions: {
      parser: tseslint.parser,
      parserOptions: { ecmaFeatures: { jsx: true } },
    },
    plugins: { "react-hooks": reactHooks, boundaries },
    settings: {
      "import/resolver": { node: { extensions: [".ts", ".tsx", ".js"] } },
      "boundaries/elements": [
        { type: "app", pattern: "src/app" },
        { type: "app", pattern: "src/entries" },
        { type: "feature", pattern: "src/features/*", capture: ["page"] },
        { type: "view", pattern: "src/views/*" },
        { type: "component", pattern: "src/components" },
        { type: "lib", pattern: "src/lib" },
        { type: "client", pattern: "src/client" },
        { type: "host", pattern: "src/host" },
        { type: "style", pattern: "src/styles" },
      ],
    },
    rules: {
      "react-hooks/rules-of-hooks": "error",
      // The project's own hooks that take a dependency list, checked like useEffect's.
      "react-hooks/exhaustive-deps": ["error", { additionalHooks: "^(useMemoryQuery)$" }],
      "boundaries/dependencies": [
        "error",
        {
          default: "disallow",
          policies: [
            ...Object.entries(layers).map(([from, to]) => ({
              from: { element: { type: from } },
              allow: { to: { element: { types: to } } },
            })),
            // A page uses its own folder; pages never import each other.
            {
              from: { element: { type: "feature" } },
              allow: {
                to: {
                  element: {
                    type: "feature",
                    captured: { page: "{{ from.element.captured.page }}" },
                  },
                },
              },
            },
            // Style sheets are everybody's.
            { allow: { to: { element: { type: "style" } } } },
          ],
        },
      ],
    },
  },
  // Only src/client talks to the memory service, only src/host to the host.
  {
    files: ["src/**/*.{ts,tsx,js}"],
    ignores: ["src/client/**"],
    rules: {
      "no-restricted-globals": [
        "error",
        { name: "fetch", message: "Ask the memory service through memoryApi (src/client)." },
      ],
      "no-restricted-properties": [
        "error",
        ...["window", "globalThis", "self"].map((object) => ({
          object,
          property: "fetch",
          message: "Ask the memory service through memoryApi (src/client).",
        })),
      ],
    },
  },
  {
    files: ["src/**/*.{ts,tsx,js}"],
    ignores: ["src/host/**"],
    rules: {
      "no-restricted-syntax": [
        "error",
        {
          selector: "MemberExpression[property.name='webkit']",
          message: "Talk to the host through invoke() and startDragging() (src/host).",
        },
      ],
    },
  },
);
