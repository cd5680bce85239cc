import { render, screen } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";
import { BreadcrumbNav } from "./BreadcrumbNav";

describe("BreadcrumbNav", () => {
  it("draws nothing for an empty trail", () => {
    const { container } = render(<BreadcrumbNav items={[]} onNavigate={() => {}} />);
    expect(container).toBeEmptyDOMElement();
  });

  it("reports -1 for the home button and each entry's index, the last included", async () => {
    const onNavigate = vi.fn();
    render(
      <BreadcrumbNav
        items={[
          { id: "a", label: "First" },
          { id: "similar-search", label: 'Similar to "First"' },
        ]}
        onNavigate={onNavigate}
      />,
    );
    await userEvent.click(screen.getByRole("button", { name: "Back to results" }));
    await userEvent.click(screen.getByRole("button", { name: "First" }));
    await userEvent.click(screen.getByRole("button", { name: 'Similar to "First"' }));
    expect(onNavigate.mock.calls).toEqual([[-1], [0], [1]]);
    expect(screen.getByRole("button", { name: 'Similar to "First"' })).toHaveAttribute(
      "aria-current",
      "page",
    );
  });

  it("is walked with the keyboard", async () => {
    const onNavigate = vi.fn();
    render(<BreadcrumbNav items={[{ id: "a", label: "Only" }]} onNavigate={onNavigate} />);
    await userEvent.tab();
    await userEvent.keyboard("{Enter}");
    await userEvent.tab();
    await userEvent.keyboard(" ");
    expect(onNavigate.mock.calls).toEqual([[-1], [0]]);
  });
});
