import { chatMode } from "./chat-mode";
import { placeholderResponder } from "./responder";
import { QuickCapture } from "./QuickCapture";

export default function QuickCapturePage() {
  return <QuickCapture chatMode={chatMode} respond={placeholderResponder} />;
}
