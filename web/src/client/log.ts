// The client's console trail. Every line's wording lives here so the whole trail reads alike.

export const log = {
  builtUrl: (address: string) => console.log("🌐 Built URL:", address),
  fetching: (address: string) => console.log("🚀 Fetching:", address),
  responseStatus: (status: number, statusText: string) =>
    console.log("📥 Response status:", status, statusText),
  apiError: (body: unknown) => console.error("⚠️ API error:", body),
  responseData: (data: unknown) => console.log("📦 Response data:", data),
  fetchError: (failure: unknown) => console.error("🔥 Fetch error:", failure),
  goalSearch: (goalId: string, options: unknown) => {
    console.log("🎯 Searching by goal ID:", goalId);
    console.log("📋 Additional params:", options);
  },
  detailPartFailed: (part: "snapshot details" | "episode" | "similar items", failure: unknown) =>
    console.warn(`Failed to fetch ${part}:`, failure),
};
