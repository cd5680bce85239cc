/** A row of a table chosen by the visible duration: the first whose limit it is below. */
export interface DurationRow {
  below: number;
}

/** The table's last row has no limit (`Infinity`), so some row always matches. */
export function rowForDuration<Row extends DurationRow>(
  rows: readonly Row[],
  visibleMs: number,
): Row {
  return rows.find((row) => visibleMs < row.below) ?? rows[rows.length - 1]!;
}
