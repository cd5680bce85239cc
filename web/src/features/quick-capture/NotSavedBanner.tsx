/** Why the text in the input is not kept; it stays until a capture succeeds or the input is emptied. */
export function NotSavedBanner({ reason }: { reason: string | null }) {
  if (reason === null) return null;
  return (
    <div
      role="alert"
      className="bg-destructive/12 px-4 py-2 text-[12px] leading-4 font-medium break-words text-destructive"
    >
      Not saved: {reason}
    </div>
  );
}
