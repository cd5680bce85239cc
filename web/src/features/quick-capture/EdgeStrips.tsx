import type { MouseEvent } from "react";

const strips = [
  "inset-x-0 top-0 h-1.5",
  "inset-x-0 bottom-0 h-1.5",
  "inset-y-0 left-0 w-1.5",
  "inset-y-0 right-0 w-1.5",
];

/**
 * The window's transparent margin around the card, by which the user moves the window. A press
 * here never reaches the capture layer, so grabbing the margin does not close the window.
 */
export function EdgeStrips({ onMove }: { onMove: (startedByHost: boolean) => void }) {
  const onMouseDown = (event: MouseEvent) => {
    // The host's own drag-region handling sees the press first and cancels it when it starts
    // the drag itself; the page then must not ask again for the same press.
    const startedByHost = event.defaultPrevented;
    event.preventDefault();
    event.stopPropagation();
    if (event.button === 0) onMove(startedByHost);
  };
  return (
    <div aria-hidden className="pointer-events-none absolute inset-0">
      {strips.map((place) => (
        <div
          key={place}
          data-drag-region
          onMouseDown={onMouseDown}
          className={`pointer-events-auto absolute cursor-move ${place}`}
        />
      ))}
    </div>
  );
}
