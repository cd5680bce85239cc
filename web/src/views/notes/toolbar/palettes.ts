/** The highlight palette, in the order the panel shows it. */
export const highlightColors: readonly { name: string; value: string }[] = [
  { name: "Yellow", value: "#fef08a" },
  { name: "Green", value: "#bbf7d0" },
  { name: "Blue", value: "#bfdbfe" },
  { name: "Pink", value: "#fbcfe8" },
  { name: "Orange", value: "#fed7aa" },
  { name: "Purple", value: "#ddd6fe" },
  { name: "Red", value: "#fecaca" },
  { name: "Cyan", value: "#a5f3fc" },
];
