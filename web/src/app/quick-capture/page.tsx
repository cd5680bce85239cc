import { chatMode } from "../../lib/quick-capture/chat-mode";
import { placeholderResponder } from "../../lib/quick-capture/responder";
import { QuickCapture } from "./QuickCapture";

export default function QuickCapturePage() {
  return <QuickCapture chatMode={chatMode} respond={placeholderResponder} />;
}
