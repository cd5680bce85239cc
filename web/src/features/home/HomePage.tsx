import { useCallback } from "react";
import { clearOfBottomDock } from "../../components/ui/BottomDock";
import { useWhenIdle } from "../../lib/hooks/useWhenIdle";
import { cx } from "../../lib/cx";
import { useRouter } from "../../lib/router/useRouter";
import { ServiceUnreachable } from "../../views/service-unreachable/ServiceUnreachable";
import { warmDetailPicture } from "../../views/detail/warm-picture";
import { openOnArrival } from "../../views/trail/moment-to-open";
import { Highlights } from "./Highlights";
import { JumpBackIn } from "./JumpBackIn";
import { QuestionDock } from "./QuestionDock";
import { ResponseSection } from "./ResponseSection";
import { useHomeLoads } from "./useHomeLoads";
import { useQuestion } from "./useQuestion";

/** What the user did recently, and a box to ask about it. */
export function HomePage() {
  const { push } = useRouter();
  const { recent, highlights, unreachable, retry } = useHomeLoads();
  const question = useQuestion();
  // The newest moment is the likeliest to be opened: its detail's picture is made ready, once
  // someone is using the window.
  const newestPicture = recent.snapshots[0]?.image_url;
  const warmNewest = useCallback(() => {
    if (newestPicture) warmDetailPicture(newestPicture);
  }, [newestPicture]);
  useWhenIdle(warmNewest, { afterFirstUse: true });

  return (
    <div className="flex h-full flex-col overflow-hidden">
      {/* The empty space below lets the last entries scroll clear of the dock. */}
      <div className={cx("min-h-0 flex-1 overflow-y-auto pb-32", clearOfBottomDock)}>
        <div className="mx-auto flex max-w-home flex-col gap-16 p-8 box-content">
          {question.answerShown ? (
            <ResponseSection asking={question.asking} answer={question.answer} />
          ) : unreachable ? (
            <ServiceUnreachable address={unreachable.address} onRetry={retry} />
          ) : (
            <>
              <JumpBackIn
                recent={recent.snapshots}
                loading={recent.loading}
                onOpen={(moment) => {
                  openOnArrival(moment);
                  push("/memories");
                }}
              />
              <Highlights highlights={highlights.snapshots} loading={highlights.loading} />
            </>
          )}
        </div>
      </div>
      <QuestionDock
        question={question.question}
        asking={question.asking}
        canAsk={question.canAsk}
        onQuestionChange={question.setQuestion}
        onAsk={question.ask}
      />
    </div>
  );
}
