import type { Editor } from "@tiptap/core";
import { Eraser, Highlighter } from "lucide-react";
import { Popover } from "../../../components/ui/Popover";
import { chooseHighlight, removeHighlight } from "./actions";
import { highlightColors } from "./palettes";
import { SwatchGrid } from "./Swatches";
import { MenuTrigger, panelPlacement } from "./ToolbarMenu";

export function HighlightPanel({ editor, active }: { editor: Editor; active: boolean }) {
  return (
    <Popover
      label="Highlight"
      trigger={
        <MenuTrigger title="Highlight text" active={active} face={<Highlighter aria-hidden />} />
      }
      placement={panelPlacement}
      className="p-2 shadow-menu"
    >
      {(close) => (
        <>
          <SwatchGrid
            caption="Highlight"
            colors={highlightColors}
            gap="gap-1.5"
            close={close}
            onChoose={(color) => chooseHighlight(editor, color)}
          />
          <button
            type="button"
            onClick={() => {
              close();
              removeHighlight(editor);
            }}
            className="mt-2 flex w-full cursor-pointer items-center justify-center gap-1.5 rounded-sm py-1 text-xs text-muted-foreground transition-colors hover:bg-muted hover:text-foreground"
          >
            <Eraser aria-hidden className="size-3" />
            Remove highlight
          </button>
        </>
      )}
    </Popover>
  );
}
