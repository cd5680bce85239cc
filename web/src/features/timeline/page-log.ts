// The timeline page's console trail, worded in one place.
export const pageLog = {
  userInfo: (info: unknown) => console.log("👤 User info loaded:", info),
  priorityStarting: (id: string) => console.log("🎯 Starting priority search for:", id),
  priorityAnswered: (id: string, count: number) =>
    console.log("✅ Priority search answered for:", id, "with", count, "snapshots"),
  filterRemoved: () => console.log("🧹 Priority filter removed, clearing the timeline"),
};
