/**
 * The strip above the header by which the window is dragged (the host acts on
 * presses on elements marked data-drag-region). The empty block on the left
 * leaves room for the window buttons.
 */
export function TitleBar() {
  return (
    <div data-drag-region className="flex h-7 shrink-0 px-3">
      <div className="w-20" />
      <div data-drag-region className="flex-1" />
    </div>
  );
}
