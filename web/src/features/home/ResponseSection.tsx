import { HomeSection } from "./HomeSection";
import { LoadingIndicator } from "./LoadingIndicator";

export function ResponseSection({ asking, answer }: { asking: boolean; answer: string | null }) {
  return (
    <HomeSection title="Response">
      {/* Present from the moment of asking, so a screen reader reads the answer as it arrives. */}
      <div aria-live="polite">
        {asking ? (
          <LoadingIndicator />
        ) : (
          // The answer's line breaks and runs of spaces are part of it.
          <p className="whitespace-pre-wrap text-foreground">{answer}</p>
        )}
      </div>
    </HomeSection>
  );
}
