/** The cell colour palette, in the order the panel shows it; "None" clears the colour. */
export const cellColors: readonly { name: string; value: string | null }[] = [
  { name: "None", value: null },
  { name: "Red", value: "rgba(255, 99, 71, 0.2)" },
  { name: "Orange", value: "rgba(255, 165, 0, 0.2)" },
  { name: "Yellow", value: "rgba(255, 255, 0, 0.2)" },
  { name: "Green", value: "rgba(144, 238, 144, 0.2)" },
  { name: "Blue", value: "rgba(135, 206, 235, 0.2)" },
  { name: "Purple", value: "rgba(221, 160, 221, 0.2)" },
  { name: "Gray", value: "rgba(128, 128, 128, 0.2)" },
];
