import { Telescope } from "lucide-react";
import { Button } from "../../components/ui/Button";
import { Popover } from "../../components/ui/Popover";
import { chipLabel, type Priority } from "./priorities";

interface PriorityCardProps {
  priority: Priority;
  onSearch: (id: string) => void;
}

/** The priority's own colour: data, not a theme colour, so it is the one inline colour. */
const dotColour = (priority: Priority) => ({ backgroundColor: priority.color });

/**
 * A priority's chip; a click opens its description with "View Memories". The panel stays
 * open while its search runs, and a press anywhere outside it and its chip shuts it, so
 * opening another priority shuts this one.
 */
export function PriorityCard({ priority, onSearch }: PriorityCardProps) {
  return (
    <Popover
      label={priority.title}
      dismiss="outside-press"
      placement={{ strategy: "fixed", side: "below", align: "start", offset: 8 }}
      anchorClassName="shrink-0"
      className="w-80 p-5 shadow-large"
      trigger={
        <button
          type="button"
          className="flex shrink-0 cursor-pointer items-center gap-3 rounded-md border border-border/50 bg-muted/40 px-4 py-3 backdrop-blur-sm transition-colors duration-150 hover:border-border hover:bg-muted/60 focus-visible:outline-2 focus-visible:outline-offset-2 focus-visible:outline-ring"
        >
          <span aria-hidden className="h-2 w-2 rounded-full" style={dotColour(priority)} />
          <span className="text-sm font-medium whitespace-nowrap text-foreground">
            {chipLabel(priority.title)}
          </span>
        </button>
      }
    >
      <div className="mb-4">
        <div className="mb-2 flex items-center gap-2">
          <span aria-hidden className="h-2.5 w-2.5 rounded-full" style={dotColour(priority)} />
          <h3 className="text-base font-semibold text-foreground">{priority.title}</h3>
        </div>
        <p className="text-sm leading-relaxed text-muted-foreground">{priority.description}</p>
      </div>
      <Button
        variant="accent"
        size="none"
        className="w-full gap-2 rounded-sm py-2 text-sm duration-150"
        onClick={(event) => {
          event.stopPropagation();
          onSearch(priority.id);
        }}
      >
        <Telescope aria-hidden className="h-4 w-4" />
        View Memories
      </Button>
    </Popover>
  );
}
