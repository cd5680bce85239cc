import { HomeSection } from "./HomeSection";
import { LoadingIndicator } from "./LoadingIndicator";

export function ResponseSection({ asking, answer }: { asking: boolean; answer: string | null }) {
  return (
    <HomeSection title="Response">
      {asking ? (
        <LoadingIndicator />
      ) : (
        // The answer's line breaks and runs of spaces are part of it.
        <p className="whitespace-pre-wrap text-foreground">{answer}</p>
      )}
    </HomeSection>
  );
}
