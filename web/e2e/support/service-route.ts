// The memory service as the built pages see it. The pages carry the build-time address
// (http://127.0.0.1:8000 unless the build was told otherwise), which a test must never reach:
// something else may listen there. So every browser context the flows open answers that
// address itself: by forwarding to a memoryd the test started, or as a service that is down.
import type { BrowserContext, Page, Route } from "playwright-core";
import { resolveBaseUrl } from "../../src/client/config";

/** The address the built pages send their requests to. */
export const pagesServiceUrl = resolveBaseUrl(process.env.NEXT_PUBLIC_TAVREN_API_URL);

const servicePattern =
  (path = "") =>
  (url: URL) =>
    url.origin === new URL(pagesServiceUrl).origin && url.pathname.startsWith(path);

export interface ServiceRequest {
  method: string;
  /** Path and query, as the page asked: "/search?q=notes&k=30&types=snapshot". */
  path: string;
}

export interface FailedAnswer {
  /** Default 500. */
  status?: number;
  /** Becomes the answer's `detail[0].msg`, the message the client fails with. */
  message?: string;
  /** How many requests fail before the path answers again; default 1. */
  times?: number;
  /** Only requests with this method fail ("DELETE"); by default every method. */
  method?: string;
}

export interface ServiceControl {
  /** Where the pages' requests go: memoryd's address, or null while the service is down. */
  readonly origin: string | null;
  /** Every request forwarded to memoryd so far, in order, from all pages. */
  readonly requests: readonly ServiceRequest[];
  /** Requests whose path begins with `path`: `service.requestsTo("/snapshots/range")`. */
  requestsTo(path: string): ServiceRequest[];
  /** From now on the page's requests find no service listening. */
  makeUnreachable(page: Page): Promise<void>;
  /** From now on the page's requests reach a service that takes them and never answers. */
  makeHung(page: Page): Promise<void>;
  /** The service answers the page's requests again, as after a restart. */
  makeReachable(page: Page): Promise<void>;
  /** The page's next request(s) to a path beginning with `path` get an error answer. */
  failNext(page: Page, path: string, answer?: FailedAnswer): Promise<void>;
}

/** The CORS headers memoryd would send: the answers reach the page from "another" origin. */
function corsHeaders(route: Route): Record<string, string> {
  const origin = route.request().headers()["origin"];
  return origin ? { "access-control-allow-origin": origin, vary: "Origin" } : {};
}

const refuse = (route: Route) => route.abort("connectionrefused");
// Never handled: the request stays open until the page gives up on it.
const hang = () => {};
const everyServicePath = servicePattern();

/**
 * Answers the pages' service address in `context`: forwarded to `origin`, or refused when
 * `origin` is null. Chromium answers the preflights itself once requests are routed.
 */
export async function routeService(
  context: BrowserContext,
  origin: string | null,
  requests: ServiceRequest[],
): Promise<void> {
  await context.route(servicePattern(), async (route) => {
    if (!origin) return refuse(route);
    const asked = new URL(route.request().url());
    const path = asked.pathname + asked.search;
    requests.push({ method: route.request().method(), path });
    try {
      const response = await route.fetch({ url: origin + path });
      await route.fulfill({ response, headers: { ...response.headers(), ...corsHeaders(route) } });
    } catch {
      // The test ended and memoryd went away first; the page is closing too.
      await refuse(route).catch(() => {});
    }
  });
}

export function serviceControl(origin: string | null, requests: ServiceRequest[]): ServiceControl {
  return {
    origin,
    requests,
    requestsTo: (path) => requests.filter((request) => request.path.startsWith(path)),
    // Routes added later are asked first, so these win over the forwarding.
    async makeUnreachable(page) {
      await page.context().route(everyServicePath, refuse);
    },
    async makeHung(page) {
      await page.context().route(everyServicePath, hang);
    },
    async makeReachable(page) {
      // The same matcher and handlers as the routes above, which is how the routes are found.
      await page.context().unroute(everyServicePath, refuse);
      await page.context().unroute(everyServicePath, hang);
    },
    async failNext(page, path, answer = {}) {
      // Counted here rather than by the route's own `times`, which would also count the
      // requests of other methods that this one passes on.
      let left = answer.times ?? 1;
      await page.context().route(servicePattern(path), (route) => {
        const method = route.request().method();
        if (left === 0 || (answer.method !== undefined && method !== answer.method)) {
          return route.fallback();
        }
        left -= 1;
        return route.fulfill({
          status: answer.status ?? 500,
          contentType: "application/json",
          headers: corsHeaders(route),
          body: JSON.stringify({
            detail: [{ loc: [], msg: answer.message ?? "Internal Server Error", type: "test" }],
          }),
        });
      });
    },
  };
}
