import { cx } from "../../../lib/cx";

/** A round colour swatch of a panel; the "None" swatch passes no colour and shows a stripe. */
function Swatch({
  name,
  color,
  onChoose,
}: {
  name: string;
  color: string | null;
  onChoose: () => void;
}) {
  return (
    <button
      type="button"
      title={name}
      aria-label={name}
      onClick={onChoose}
      className={cx(
        "size-6 cursor-pointer rounded-full border border-border transition-transform hover:scale-110",
        "focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-ring",
      )}
      style={{ background: color ?? noneStripe }}
    />
  );
}

/** A panel's caption over its palette: 4 swatches a row. Choosing one closes the panel first. */
export function SwatchGrid<Value extends string | null>({
  caption,
  colors,
  gap,
  close,
  onChoose,
}: {
  caption: string;
  colors: readonly { name: string; value: Value }[];
  gap: "gap-1" | "gap-1.5";
  close: () => void;
  onChoose: (value: Value) => void;
}) {
  return (
    <>
      <p className="mb-2 text-xs text-muted-foreground">{caption}</p>
      <div className={cx("grid grid-cols-4", gap)}>
        {colors.map(({ name, value }) => (
          <Swatch
            key={name}
            name={name}
            color={value}
            onChoose={() => {
              close();
              onChoose(value);
            }}
          />
        ))}
      </div>
    </>
  );
}

// The palettes' own red, not a theme colour: it marks "no colour" the same in both themes.
const noneStripe =
  "linear-gradient(135deg, transparent 45%, #ef4444 45%, #ef4444 55%, transparent 55%)";
