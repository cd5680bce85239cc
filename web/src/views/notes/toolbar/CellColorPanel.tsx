import type { Editor } from "@tiptap/core";
import { Palette } from "lucide-react";
import { Popover } from "../../../components/ui/Popover";
import { cellColors } from "../extensions/table-cell-background/cell-colors";
import { setCellColor } from "../extensions/table-cell-background/table-commands";
import { ToolbarButton } from "./ToolbarButton";
import { SwatchGrid } from "./Swatches";
import { panelPlacement } from "./ToolbarMenu";

export function CellColorPanel({ editor, inCell }: { editor: Editor; inCell: boolean }) {
  return (
    <Popover
      label="Cell color"
      trigger={
        <ToolbarButton title="Cell background color" disabled={!inCell}>
          <Palette aria-hidden />
        </ToolbarButton>
      }
      placement={panelPlacement}
      className="min-w-[120px] p-2 shadow-menu"
    >
      {(close) => (
        <SwatchGrid
          caption="Cell color"
          colors={cellColors}
          gap="gap-1"
          close={close}
          onChoose={(color) => setCellColor(editor, color)}
        />
      )}
    </Popover>
  );
}
