import { TimelinePage } from "./TimelinePage";

export default TimelinePage;
