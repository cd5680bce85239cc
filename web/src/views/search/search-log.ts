// The search bar's console trail, worded in one place.
export const searchLog = {
  cleared: () => console.log("🧹 Query cleared, clearing search results"),
  starting: (query: string) => console.log("🔍 Starting search for:", query),
  calling: () => console.log("📡 Calling Tavren API..."),
  answered: (answer: unknown, count: number) => {
    console.log("✅ Search response:", answer);
    console.log("📊 Snapshots received:", count);
  },
  failed: (failure: unknown) => console.error("❌ Search failed:", failure),
};
