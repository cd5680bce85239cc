// The console trail of walking through memories, worded in one place for both pages.
export const trailLog = {
  memoryClicked: (memory: unknown) => console.log("📍 Memory clicked:", memory),
  similarClicked: (item: unknown) => console.log("🔗 Similar item clicked:", item),
  episodeMomentClicked: (moment: unknown) => console.log("🎞️ Episode moment clicked:", moment),
  viewAllSimilar: (count: number, title: string) =>
    console.log("👁️ View all similar:", count, "items for", title),
  navigating: (index: number) => console.log("🔙 Navigating to breadcrumb index:", index),
};
