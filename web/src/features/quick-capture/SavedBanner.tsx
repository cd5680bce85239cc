/** The confirmation strip along the card's top; it folds away to nothing when hidden. */
export function SavedBanner({ shown }: { shown: boolean }) {
  return (
    <div
      role="status"
      aria-hidden={!shown}
      className={`overflow-hidden bg-saved/14 px-4 text-[12px] leading-4 font-medium text-saved-text transition-all duration-200 ease-[cubic-bezier(0.4,0,0.2,1)] dark:bg-saved/12 dark:text-saved-text-dark ${
        shown ? "max-h-12 py-2 opacity-100" : "max-h-0 py-0 opacity-0"
      }`}
    >
      Saved successfully
    </div>
  );
}
