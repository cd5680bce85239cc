#include "demo_catalogue.hpp"

namespace memoryd {

std::string_view demo_catalogue_json() {
    static constexpr std::string_view kCatalogue = R"json({
 "topics": [
  {
   "id": "codereview",
   "when": "work",
   "episode": "Code review: {a}",
   "summary": "Reviewed {person}'s pull request on {a} in the {c} service.\nRead the diff, ran it locally and left comments before approving.",
   "goals": [
    [
     "goal_career_growth",
     0.3,
     0.5
    ]
   ],
   "tags": [
    "code review",
    "{b}"
   ],
   "entities": [
    "GitHub",
    "{c}"
   ],
   "subjects": [
    [
     "BM25 field weights for search ranking",
     "ranking",
     "search-api"
    ],
    [
     "a retry budget for the payments client",
     "payments",
     "payments-gateway"
    ],
    [
     "cursor pagination for the orders endpoint",
     "pagination",
     "orders-service"
    ],
    [
     "moving session storage from Redis to Postgres",
     "sessions",
     "auth-service"
    ],
    [
     "a circuit breaker around the geocoding API",
     "resilience",
     "address-lookup"
    ],
    [
     "structured logging with request ids",
     "logging",
     "api-gateway"
    ],
    [
     "the new image resizing worker",
     "images",
     "media-pipeline"
    ],
    [
     "rate limiting per API key",
     "rate limiting",
     "api-gateway"
    ],
    [
     "feature flags for the checkout redesign",
     "feature flags",
     "checkout-web"
    ],
    [
     "batching writes to the analytics queue",
     "batching",
     "events-ingest"
    ],
    [
     "dropping the legacy XML export",
     "cleanup",
     "reports-service"
    ],
    [
     "timezone handling in recurring invoices",
     "timezones",
     "billing-service"
    ],
    [
     "a bulk delete endpoint for admins",
     "admin tools",
     "admin-api"
    ],
    [
     "migrating the CLI to a new argument parser",
     "tooling",
     "acme-cli"
    ],
    [
     "gzip for large API responses",
     "compression",
     "api-gateway"
    ],
    [
     "a dead-letter queue for failed jobs",
     "queues",
     "jobs-runner"
    ],
    [
     "row-level security for tenant data",
     "security",
     "tenant-db"
    ],
    [
     "typed config loading",
     "configuration",
     "config-lib"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "Pull Request #{pr} · {c} - GitHub",
     "url": "https://github.com/acme/{c}/pull/{pr}",
     "title": "Reviewing PR #{pr}: {a}",
     "summary": "Opened PR #{pr} by {person}: {a}.\nThe change touches {count} files in {c}; started with the tests to see the intended behaviour.",
     "bullets": [
      "PR #{pr} by {person}",
      "{count} files changed in {c}",
      "Description links the design discussion"
     ],
     "tags": [
      "pull request"
     ],
     "entities": [
      "{person}"
     ]
    },
    {
     "app": "Visual Studio Code",
     "window": "{c} — review/{pr}",
     "title": "Checked out PR #{pr} locally",
     "summary": "Checked out the branch of PR #{pr} in VS Code to step through {a}.\nThe main logic sits in one new module; the rest is wiring.",
     "bullets": [
      "Branch review/{pr} checked out",
      "Read the new module top to bottom",
      "Noted two naming questions"
     ],
     "tags": [
      "vscode",
      "local checkout"
     ],
     "entities": [
      "VS Code"
     ]
    },
    {
     "app": "Terminal",
     "window": "~/src/{c} — make test",
     "title": "Ran the {c} test suite for PR #{pr}",
     "summary": "Ran the full test suite of {c} against the branch.\nAll green locally, {percent}% line coverage on the changed files.",
     "bullets": [
      "make test passed",
      "Coverage {percent}% on changed lines",
      "No new warnings"
     ],
     "tags": [
      "tests",
      "terminal"
     ],
     "entities": [
      "make"
     ]
    },
    {
     "app": "Slack",
     "window": "#{b} - Acme - Slack",
     "title": "Discussed {a} in Slack",
     "summary": "Asked in the team channel whether {a} needs a migration note for other teams.\n{person} agreed to add one to the release notes.",
     "bullets": [
      "Question about rollout order",
      "Release note to be added",
      "Follow-up owner: {person}"
     ],
     "tags": [
      "slack",
      "discussion"
     ],
     "entities": [
      "Slack"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Pull Request #{pr} · Files changed - GitHub",
     "url": "https://github.com/acme/{c}/pull/{pr}/files",
     "title": "Approved PR #{pr} after {count} comments",
     "summary": "Left {count} review comments on {a}, mostly small, and approved once they were answered.\nAsked for one more test around the error path.",
     "bullets": [
      "{count} comments, all resolved",
      "One extra test for the error path",
      "Approved and queued for merge"
     ],
     "tags": [
      "approved"
     ],
     "entities": [
      "GitHub Actions"
     ]
    }
   ]
  },
  {
   "id": "incident",
   "when": "work",
   "episode": "Incident: {a}",
   "summary": "Handled an incident: {a}.\nFound the cause in {c}, mitigated it and wrote up what happened.",
   "goals": [
    [
     "goal_career_growth",
     0.3,
     0.55
    ]
   ],
   "tags": [
    "incident",
    "on-call"
   ],
   "entities": [
    "PagerDuty",
    "{c}"
   ],
   "subjects": [
    [
     "elevated 5xx rate after a deploy",
     "a bad connection pool setting",
     "orders-service"
    ],
    [
     "checkout latency above 2 seconds",
     "a missing index on carts",
     "checkout-api"
    ],
    [
     "login failures for SSO users",
     "an expired SAML certificate",
     "auth-service"
    ],
    [
     "search results going stale",
     "a stuck indexing consumer",
     "search-indexer"
    ],
    [
     "disk filling up on the Kafka brokers",
     "retention set to forever",
     "events-kafka"
    ],
    [
     "duplicate emails to customers",
     "a retried job without an idempotency key",
     "notifications"
    ],
    [
     "a memory leak in the image workers",
     "an unbounded thumbnail cache",
     "media-pipeline"
    ],
    [
     "webhooks delayed by an hour",
     "a paused queue after a failover",
     "webhooks-dispatch"
    ],
    [
     "TLS errors for a subset of customers",
     "an intermediate certificate missing from the bundle",
     "edge-proxy"
    ],
    [
     "a failed database failover",
     "a replica with a stale promotion flag",
     "orders-db"
    ],
    [
     "CSV imports hanging",
     "a lock held by a long migration",
     "imports-worker"
    ],
    [
     "push notifications not delivered",
     "an expired APNs key",
     "notifications"
    ]
   ],
   "moments": [
    {
     "app": "Slack",
     "window": "#incidents - Acme - Slack",
     "title": "Paged: {a}",
     "summary": "PagerDuty paged the on-call rotation: {a}.\nOpened an incident channel and took the incident commander role.",
     "bullets": [
      "Alert fired at {day} {count}:0{count}",
      "Incident channel opened",
      "Status page set to investigating"
     ],
     "tags": [
      "pagerduty",
      "alert"
     ],
     "entities": [
      "Slack"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{c} overview - Grafana",
     "url": "https://grafana.acme.dev/d/{c}/overview",
     "title": "Grafana dashboard for {c} during the incident",
     "summary": "Looked at the {c} dashboard: the problem started right after the latest change.\nError rate and latency rose together, which pointed away from the network.",
     "bullets": [
      "Spike lines up with the latest deploy",
      "p99 latency up {count}x",
      "Only one region affected"
     ],
     "tags": [
      "grafana",
      "metrics"
     ],
     "entities": [
      "Grafana"
     ]
    },
    {
     "app": "Terminal",
     "window": "kubectl logs — {c}",
     "title": "Read the {c} logs: {b}",
     "summary": "Tailed the pod logs of {c} and found the cause: {b}.\nThe errors started on every pod within a minute of each other.",
     "bullets": [
      "Cause: {b}",
      "All pods affected",
      "Reproduced in staging"
     ],
     "tags": [
      "kubernetes",
      "logs"
     ],
     "entities": [
      "kubectl"
     ]
    },
    {
     "app": "Terminal",
     "window": "deploy — {c}",
     "title": "Mitigated {a}",
     "summary": "Rolled back {c} to the previous release and watched the error rate fall.\nRecovery took about {minutes} seconds after the rollout finished.",
     "bullets": [
      "Rollback to the previous release",
      "Errors back to baseline",
      "Status page set to monitoring"
     ],
     "tags": [
      "rollback",
      "mitigation"
     ],
     "entities": [
      "Argo CD"
     ]
    },
    {
     "app": "Google Docs",
     "window": "Postmortem: {a} - Google Docs",
     "url": "https://docs.google.com/document/d/postmortem-{issue}",
     "title": "Postmortem draft: {a}",
     "summary": "Wrote the blameless postmortem: timeline, impact, root cause ({b}) and follow-ups.\nShared it with the team for the Friday review.",
     "bullets": [
      "Impact window about {minutes} minutes",
      "Root cause: {b}",
      "{count} follow-up tickets filed"
     ],
     "tags": [
      "postmortem",
      "writing"
     ],
     "entities": [
      "Google Docs"
     ]
    }
   ]
  },
  {
   "id": "flakyci",
   "when": "work",
   "episode": "Flaky CI: {a}",
   "summary": "Chased a flaky CI failure: {a}.\nReproduced it, found the race and landed a fix.",
   "goals": [],
   "tags": [
    "ci",
    "flaky tests"
   ],
   "entities": [
    "GitHub Actions"
   ],
   "subjects": [
    [
     "integration tests racing the database start",
     "a missing healthcheck",
     "docker compose"
    ],
    [
     "a snapshot test that depends on the time zone",
     "an unpinned TZ",
     "jest"
    ],
    [
     "random port clashes between test shards",
     "fixed ports in fixtures",
     "pytest-xdist"
    ],
    [
     "the e2e login test timing out",
     "an animation that never settles",
     "Playwright"
    ],
    [
     "out-of-memory kills in the build job",
     "webpack caching everything",
     "webpack"
    ],
    [
     "cache misses doubling build time",
     "a cache key including the date",
     "actions/cache"
    ],
    [
     "a test that only fails on Mondays",
     "week arithmetic across a year end",
     "date-fns"
    ],
    [
     "the Go race detector flagging a worker pool",
     "a shared map without a lock",
     "go test -race"
    ],
    [
     "screenshot tests differing by one pixel",
     "font hinting on the runners",
     "Percy"
    ],
    [
     "a migration test failing on fresh databases",
     "an ordering assumption",
     "Flyway"
    ],
    [
     "Android emulator boots timing out",
     "a cold AVD snapshot",
     "Android emulator"
    ],
    [
     "a linter crashing on large files",
     "a stack overflow in a plugin",
     "ESLint"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "CI · Run #{build} failed - GitHub Actions",
     "url": "https://github.com/acme/platform/actions/runs/{build}",
     "title": "CI run #{build} failed: {a}",
     "summary": "The main branch build failed again: {a}.\nThird failure this week on unrelated pull requests.",
     "bullets": [
      "Run #{build} failed",
      "Same job as the last two failures",
      "Retried once: green"
     ],
     "tags": [
      "github actions",
      "failure"
     ],
     "entities": [
      "GitHub Actions"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{c} flaky - Google Search",
     "url": "https://www.google.com/search?q={c}+flaky",
     "title": "Searched for known issues with {c}",
     "summary": "Searched for others who hit the same flake with {c}.\nAn issue thread described the same symptom and pointed at {b}.",
     "bullets": [
      "Found a matching issue thread",
      "Suspect: {b}",
      "Workaround suggested in the comments"
     ],
     "tags": [
      "search",
      "research"
     ],
     "entities": [
      "{c}"
     ]
    },
    {
     "app": "Terminal",
     "window": "~/src/platform — loop-tests.sh",
     "title": "Reproduced the flake locally: {count} failures in 50 runs",
     "summary": "Ran the job in a loop locally until it failed.\nWith the CPU throttled it failed {count} times out of 50, which confirmed {b}.",
     "bullets": [
      "Looped the test 50 times",
      "{count} failures with CPU throttling",
      "Cause confirmed: {b}"
     ],
     "tags": [
      "reproduction",
      "terminal"
     ],
     "entities": [
      "bash"
     ]
    },
    {
     "app": "Visual Studio Code",
     "window": "ci.yml — platform",
     "title": "Fixed {b} in CI",
     "summary": "Changed the workflow and the test setup to remove {b}.\nOpened PR #{pr} with the fix and a note on how to reproduce.",
     "bullets": [
      "PR #{pr} opened",
      "Fix: remove {b}",
      "Added a comment explaining why"
     ],
     "tags": [
      "fix",
      "yaml"
     ],
     "entities": [
      "VS Code"
     ]
    },
    {
     "app": "Slack",
     "window": "#eng-ci - Acme - Slack",
     "title": "Told #eng-ci about the fix for {a}",
     "summary": "Posted the fix in #eng-ci and asked people to rebase.\n{person} confirmed their branch is green again.",
     "bullets": [
      "Announced PR #{pr}",
      "Asked everyone to rebase",
      "{person} confirmed green builds"
     ],
     "tags": [
      "slack",
      "announcement"
     ],
     "entities": [
      "Slack"
     ]
    }
   ]
  },
  {
   "id": "designdoc",
   "when": "work",
   "episode": "Design doc: {a}",
   "summary": "Worked on the design document for {a}.\nWrote up options and trade-offs and collected comments from {c}.",
   "goals": [
    [
     "goal_career_growth",
     0.55,
     0.85
    ]
   ],
   "tags": [
    "design doc",
    "architecture"
   ],
   "entities": [
    "Google Docs",
    "{c}"
   ],
   "subjects": [
    [
     "splitting the monolith's billing module",
     "service boundaries",
     "the payments team"
    ],
    [
     "a read replica for reporting queries",
     "replication lag",
     "the data team"
    ],
    [
     "moving cron jobs to a workflow engine",
     "Temporal",
     "the platform team"
    ],
    [
     "multi-region failover for the API",
     "active-passive",
     "the SRE team"
    ],
    [
     "a shared design system for the web apps",
     "tokens",
     "the frontend guild"
    ],
    [
     "search as a service for other teams",
     "Elasticsearch",
     "the search team"
    ],
    [
     "event sourcing for order history",
     "event log",
     "the orders team"
    ],
    [
     "replacing the homegrown feature flag tool",
     "OpenFeature",
     "the platform team"
    ],
    [
     "a data retention policy for logs",
     "GDPR",
     "the security team"
    ],
    [
     "caching product pages at the edge",
     "CDN",
     "the storefront team"
    ],
    [
     "an audit log for admin actions",
     "append-only storage",
     "the security team"
    ],
    [
     "rate plans for the public API",
     "quota enforcement",
     "the API team"
    ],
    [
     "offline mode for the mobile app",
     "sync conflicts",
     "the mobile team"
    ],
    [
     "a job queue on top of Postgres",
     "SKIP LOCKED",
     "the platform team"
    ]
   ],
   "moments": [
    {
     "app": "Google Docs",
     "window": "Design: {a} - Google Docs",
     "url": "https://docs.google.com/document/d/design-{issue}",
     "title": "Drafted the design doc for {a}",
     "summary": "Wrote the context and goals sections of the design doc for {a}.\nKept non-goals explicit so the review stays focused.",
     "bullets": [
      "Context and goals written",
      "Non-goals listed",
      "Open question about {b}"
     ],
     "tags": [
      "writing",
      "google docs"
     ],
     "entities": [
      "Google Docs"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{b} - engineering blog posts - Google Search",
     "url": "https://www.google.com/search?q={b}+architecture",
     "title": "Read how other companies handle {b}",
     "summary": "Read two engineering blog posts about {b} to compare approaches.\nOne of them ran into exactly the migration problem we expect.",
     "bullets": [
      "Two case studies read",
      "Both started with a pilot",
      "Migration took them a quarter"
     ],
     "tags": [
      "research",
      "reading"
     ],
     "entities": [
      "{b}"
     ]
    },
    {
     "app": "Figma",
     "window": "{a} — architecture diagram - FigJam",
     "title": "Architecture diagram for {a}",
     "summary": "Drew the current and proposed architecture for {a} in FigJam.\nColour-coded what changes and what stays.",
     "bullets": [
      "Before and after diagrams",
      "{count} services involved",
      "Data flow arrows for the hot path"
     ],
     "tags": [
      "diagram",
      "figjam"
     ],
     "entities": [
      "FigJam"
     ]
    },
    {
     "app": "Zoom",
     "window": "Design review: {a} - Zoom",
     "title": "Design review meeting on {a}",
     "summary": "Presented the doc to {c} in a 45-minute review.\nThe main pushback was about {b}; agreed to prototype before deciding.",
     "bullets": [
      "{count} reviewers joined",
      "Concern raised about {b}",
      "Decision: prototype first"
     ],
     "tags": [
      "meeting",
      "review"
     ],
     "entities": [
      "Zoom",
      "{person}"
     ]
    },
    {
     "app": "Google Docs",
     "window": "Design: {a} - comments - Google Docs",
     "url": "https://docs.google.com/document/d/design-{issue}#comments",
     "title": "Resolved review comments on the {a} doc",
     "summary": "Went through the comments on the design doc and resolved most of them.\nMoved the rollout plan into its own section as {person} suggested.",
     "bullets": [
      "{count} comments resolved",
      "Rollout plan split out",
      "Status changed to approved pending prototype"
     ],
     "tags": [
      "comments",
      "revision"
     ],
     "entities": [
      "{person}"
     ]
    }
   ]
  },
  {
   "id": "perf",
   "when": "work",
   "episode": "Performance: {a}",
   "summary": "Investigated a performance problem: {a}.\nProfiled it, found {b} and measured the fix.",
   "goals": [
    [
     "goal_career_growth",
     0.3,
     0.5
    ]
   ],
   "tags": [
    "performance",
    "profiling"
   ],
   "entities": [
    "{c}"
   ],
   "subjects": [
    [
     "slow dashboard queries",
     "an N+1 query in the ORM",
     "PostgreSQL"
    ],
    [
     "high CPU in the JSON encoder",
     "reflection on every field",
     "pprof"
    ],
    [
     "a 4 MB JavaScript bundle",
     "a date library loaded twice",
     "webpack-bundle-analyzer"
    ],
    [
     "GC pauses in the recommendation service",
     "allocations in a hot loop",
     "async-profiler"
    ],
    [
     "cold starts of the thumbnail lambda",
     "a heavy SDK import",
     "AWS Lambda"
    ],
    [
     "the nightly export taking six hours",
     "row-by-row inserts",
     "pg_stat_statements"
    ],
    [
     "p99 latency of the search API",
     "a regex compiled per request",
     "flame graphs"
    ],
    [
     "memory growth in the websocket gateway",
     "listeners never removed",
     "heap snapshots"
    ],
    [
     "slow app start on older Android phones",
     "eager module loading",
     "Android Studio profiler"
    ],
    [
     "the search autocomplete taking 300 ms",
     "an uncached prefix lookup",
     "Redis"
    ],
    [
     "timeouts in the PDF renderer",
     "fonts loaded for every page",
     "perf"
    ],
    [
     "the admin page rendering 5 000 rows",
     "no virtualisation",
     "React Profiler"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "Latency - {a} - Grafana",
     "url": "https://grafana.acme.dev/d/perf/latency",
     "title": "Measured the baseline for {a}",
     "summary": "Collected the current numbers for {a} before changing anything.\nThe p95 has been creeping up for two weeks.",
     "bullets": [
      "Baseline p95 recorded",
      "Trend: up for two weeks",
      "Worst on {day} evenings"
     ],
     "tags": [
      "baseline",
      "grafana"
     ],
     "entities": [
      "Grafana"
     ]
    },
    {
     "app": "Terminal",
     "window": "profile — {c}",
     "title": "Profiled {a} with {c}",
     "summary": "Captured a profile with {c} under a realistic load.\nThe hot spot is {b}, taking about {percent}% of the time.",
     "bullets": [
      "Profile captured under load",
      "Hot spot: {b}",
      "{percent}% of samples in one function"
     ],
     "tags": [
      "profile",
      "terminal"
     ],
     "entities": [
      "{c}"
     ]
    },
    {
     "app": "Visual Studio Code",
     "window": "perf fix — {count} files changed",
     "title": "Fixed {b}",
     "summary": "Rewrote the code path to avoid {b}.\nAdded a benchmark so the regression cannot come back unnoticed.",
     "bullets": [
      "Removed {b}",
      "New benchmark added",
      "Behaviour unchanged, tests green"
     ],
     "tags": [
      "fix",
      "benchmark"
     ],
     "entities": [
      "VS Code"
     ]
    },
    {
     "app": "Google Sheets",
     "window": "Perf results: {a} - Google Sheets",
     "url": "https://docs.google.com/spreadsheets/d/perf-{issue}",
     "title": "Before and after numbers for {a}",
     "summary": "Put the before and after measurements side by side.\nThe fix cut the time by roughly {percent} percent.",
     "bullets": [
      "Five runs each side",
      "Improvement about {percent}%",
      "Variance much lower after the fix"
     ],
     "tags": [
      "results",
      "spreadsheet"
     ],
     "entities": [
      "Google Sheets"
     ]
    }
   ]
  },
  {
   "id": "sprint",
   "when": "work",
   "episode": "Sprint {a}: {b}",
   "summary": "Planned and tracked sprint {a}, focused on {b}.\nGroomed the backlog, estimated tickets and ran the retro.",
   "goals": [],
   "tags": [
    "sprint",
    "planning"
   ],
   "entities": [
    "Linear"
   ],
   "subjects": [
    [
     "41",
     "search relevance"
    ],
    [
     "42",
     "checkout reliability"
    ],
    [
     "43",
     "onboarding flow"
    ],
    [
     "44",
     "billing clean-up"
    ],
    [
     "45",
     "mobile performance"
    ],
    [
     "46",
     "observability"
    ],
    [
     "47",
     "accessibility fixes"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "Sprint {a} - Linear",
     "url": "https://linear.app/acme/cycle/{a}",
     "title": "Sprint {a} backlog in Linear",
     "summary": "Groomed the backlog for sprint {a}: {b}.\nSplit two large tickets and closed stale ones.",
     "bullets": [
      "{count} tickets groomed",
      "Two large tickets split",
      "Theme: {b}"
     ],
     "tags": [
      "backlog",
      "linear"
     ],
     "entities": [
      "Linear"
     ]
    },
    {
     "app": "Zoom",
     "window": "Sprint {a} planning - Zoom",
     "title": "Sprint {a} planning meeting",
     "summary": "Planning for sprint {a} with the team.\nCommitted to {count} tickets, with {b} as the headline.",
     "bullets": [
      "Committed {count} tickets",
      "Capacity reduced for holidays",
      "Headline: {b}"
     ],
     "tags": [
      "meeting"
     ],
     "entities": [
      "Zoom",
      "{person}"
     ]
    },
    {
     "app": "Calendar",
     "window": "Calendar - Week of sprint {a}",
     "title": "Blocked focus time for sprint {a}",
     "summary": "Blocked two mornings of focus time for the sprint {a} work.\nMoved a recurring sync to Thursday.",
     "bullets": [
      "Focus blocks on two mornings",
      "Recurring sync moved",
      "Declined one optional meeting"
     ],
     "tags": [
      "calendar",
      "focus"
     ],
     "entities": [
      "Google Calendar"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Sprint {a} retro - Miro",
     "url": "https://miro.com/app/board/retro-{a}",
     "title": "Sprint {a} retrospective",
     "summary": "Ran the retro for sprint {a} on a Miro board.\nThe team liked the focus on {b}; too many interrupts from support.",
     "bullets": [
      "Went well: focus on {b}",
      "To improve: support interrupts",
      "{count} action items"
     ],
     "tags": [
      "retro",
      "miro"
     ],
     "entities": [
      "Miro"
     ]
    }
   ]
  },
  {
   "id": "promotion",
   "when": "work",
   "episode": "Promotion packet: {a}",
   "summary": "Worked on the staff engineer promotion packet: {a}.\nCollected evidence and feedback for the calibration.",
   "goals": [
    [
     "goal_career_growth",
     0.75,
     0.98
    ]
   ],
   "tags": [
    "promotion",
    "career"
   ],
   "entities": [
    "Staff Engineer promotion"
   ],
   "subjects": [
    [
     "the impact section",
     "the search relevance project",
     "Maya"
    ],
    [
     "peer feedback requests",
     "cross-team work",
     "Jonas"
    ],
    [
     "the technical leadership section",
     "the design review process",
     "Priya"
    ],
    [
     "the mentoring evidence",
     "two engineers I mentor",
     "Leo"
    ],
    [
     "the brag document",
     "this quarter's wins",
     "Amara"
    ],
    [
     "the manager's summary",
     "scope and ambiguity",
     "Chen"
    ],
    [
     "the final read-through",
     "the whole packet",
     "Sofia"
    ],
    [
     "the calibration prep",
     "the committee's likely questions",
     "Omar"
    ]
   ],
   "moments": [
    {
     "app": "Google Docs",
     "window": "Promotion packet - {a} - Google Docs",
     "url": "https://docs.google.com/document/d/promo-packet",
     "title": "Promo packet: worked on {a}",
     "summary": "Wrote {a} of the promotion packet, centred on {b}.\nLed with outcomes and numbers rather than activities.",
     "bullets": [
      "Focus: {b}",
      "Outcomes before activities",
      "Linked supporting docs"
     ],
     "tags": [
      "writing",
      "packet"
     ],
     "entities": [
      "Google Docs"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Staff Engineer expectations - Confluence",
     "url": "https://wiki.acme.dev/career/staff-engineer",
     "title": "Compared {b} with the staff expectations",
     "summary": "Checked the staff engineer expectations against {b}.\nThe 'sets technical direction' row is the thinnest part of the packet.",
     "bullets": [
      "Matched evidence to each row",
      "Gap: technical direction",
      "Ask {c} for an example"
     ],
     "tags": [
      "ladder",
      "expectations"
     ],
     "entities": [
      "Confluence"
     ]
    },
    {
     "app": "Slack",
     "window": "{c} - Acme - Slack",
     "title": "Asked {c} about {b}",
     "summary": "Messaged {c} to ask for feedback on {b}.\nThey offered to write a paragraph by Friday.",
     "bullets": [
      "Feedback requested from {c}",
      "Due Friday",
      "Shared the packet link"
     ],
     "tags": [
      "feedback",
      "slack"
     ],
     "entities": [
      "{c}"
     ]
    },
    {
     "app": "Zoom",
     "window": "1:1 with manager - Zoom",
     "title": "1:1 about {a}",
     "summary": "Talked through {a} with my manager.\nAdvice: make the cross-team influence more visible.",
     "bullets": [
      "Reviewed {a}",
      "Highlight cross-team influence",
      "Calibration in {count} weeks"
     ],
     "tags": [
      "1:1",
      "manager"
     ],
     "entities": [
      "Zoom"
     ]
    }
   ]
  },
  {
   "id": "interview",
   "when": "any",
   "episode": "System design practice: {a}",
   "summary": "Practised a system design interview question: {a}.\nSketched the architecture, estimated the load and wrote down the trade-offs.",
   "goals": [
    [
     "goal_career_growth",
     0.65,
     0.92
    ],
    [
     "goal_learning",
     0.3,
     0.5
    ]
   ],
   "tags": [
    "interview prep",
    "system design"
   ],
   "entities": [
    "{c}"
   ],
   "subjects": [
    [
     "design a URL shortener",
     "base62 ids and a key-value store",
     "DynamoDB"
    ],
    [
     "design a rate limiter",
     "token buckets in Redis",
     "Redis"
    ],
    [
     "design a chat system",
     "websockets and fan-out",
     "WebSocket"
    ],
    [
     "design a news feed",
     "fan-out on write versus read",
     "Cassandra"
    ],
    [
     "design a web crawler",
     "politeness and deduplication",
     "Bloom filter"
    ],
    [
     "design a distributed cache",
     "consistent hashing",
     "Memcached"
    ],
    [
     "design a ride-sharing dispatch",
     "geohashes",
     "geohash"
    ],
    [
     "design a video streaming service",
     "adaptive bitrate",
     "CDN"
    ],
    [
     "design a payment system",
     "idempotency and ledgers",
     "double-entry ledger"
    ],
    [
     "design a notification service",
     "priorities and retries",
     "SQS"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "{a} - System Design Primer",
     "url": "https://github.com/donnemartin/system-design-primer",
     "title": "Studied: {a}",
     "summary": "Worked through the question '{a}' in the System Design Primer.\nThe key idea is {b}.",
     "bullets": [
      "Requirements first, then estimates",
      "Key idea: {b}",
      "Watch the single points of failure"
     ],
     "tags": [
      "primer",
      "reading"
     ],
     "entities": [
      "System Design Primer"
     ]
    },
    {
     "app": "Figma",
     "window": "{a} — whiteboard - FigJam",
     "title": "Whiteboard sketch: {a}",
     "summary": "Drew the components for '{a}' on a FigJam board against a 45-minute timer.\nUsed {c} for the storage layer.",
     "bullets": [
      "Finished in {minutes} minutes",
      "Storage: {c}",
      "Back-of-envelope: {count}k requests per second"
     ],
     "tags": [
      "whiteboard",
      "practice"
     ],
     "entities": [
      "FigJam"
     ]
    },
    {
     "app": "Obsidian",
     "window": "Interview prep - {a} - Obsidian",
     "title": "Notes on {b}",
     "summary": "Wrote notes on {b} for the '{a}' question.\nListed the follow-up questions an interviewer would likely ask.",
     "bullets": [
      "Trade-offs written down",
      "{count} follow-up questions",
      "Linked to related notes"
     ],
     "tags": [
      "notes",
      "obsidian"
     ],
     "entities": [
      "Obsidian"
     ]
    },
    {
     "app": "Zoom",
     "window": "Mock interview with {person} - Zoom",
     "title": "Mock interview: {a}",
     "summary": "Did a mock interview with {person} on '{a}'.\nFeedback: good structure, dive deeper into failure modes.",
     "bullets": [
      "Mock with {person}",
      "Strength: clear structure",
      "Improve: failure modes"
     ],
     "tags": [
      "mock interview"
     ],
     "entities": [
      "{person}"
     ]
    }
   ]
  },
  {
   "id": "talk",
   "when": "work",
   "episode": "Conference talk: {a}",
   "summary": "Prepared the conference talk '{a}' for {c}.\nWorked on the abstract, the slides and a rehearsal.",
   "goals": [
    [
     "goal_career_growth",
     0.6,
     0.9
    ],
    [
     "goal_creative_projects",
     0.3,
     0.45
    ]
   ],
   "tags": [
    "conference",
    "public speaking"
   ],
   "entities": [
    "{c}"
   ],
   "subjects": [
    [
     "Ranking without a PhD",
     "search relevance",
     "RustConf"
    ],
    [
     "Postmortems people actually read",
     "incident writing",
     "SREcon"
    ],
    [
     "Boring releases",
     "deployment safety",
     "DevOpsDays"
    ],
    [
     "SQLite in production",
     "embedded databases",
     "Strange Loop"
    ],
    [
     "The cost of a flaky test",
     "CI reliability",
     "TestBash"
    ],
    [
     "Search relevance for the rest of us",
     "practical ranking",
     "PyCon Portugal"
    ],
    [
     "Five years of on-call",
     "sustainable on-call",
     "LeadDev"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "{c} - Call for Proposals - Sessionize",
     "url": "https://sessionize.com/{c}",
     "title": "{c} call for proposals",
     "summary": "Read the {c} call for proposals and its reviewer guidelines.\nA talk on {b} fits the practical track.",
     "bullets": [
      "Deadline in {count} weeks",
      "Practical track fits",
      "30-minute slots"
     ],
     "tags": [
      "cfp"
     ],
     "entities": [
      "Sessionize"
     ]
    },
    {
     "app": "Google Docs",
     "window": "Talk abstract: {a} - Google Docs",
     "url": "https://docs.google.com/document/d/talk-{issue}",
     "title": "Abstract for '{a}'",
     "summary": "Drafted the abstract for '{a}': the problem, what people will learn, and a story from work about {b}.\nCut it to 200 words.",
     "bullets": [
      "Hook: a real story about {b}",
      "Three takeaways",
      "200 words"
     ],
     "tags": [
      "abstract",
      "writing"
     ],
     "entities": [
      "Google Docs"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{a} - Google Slides",
     "url": "https://docs.google.com/presentation/d/talk-{issue}",
     "title": "Slides for '{a}'",
     "summary": "Built the first {count}0 slides of '{a}'.\nOne idea per slide, diagrams instead of bullet points.",
     "bullets": [
      "{count}0 slides drafted",
      "Diagrams for {b}",
      "Speaker notes started"
     ],
     "tags": [
      "slides"
     ],
     "entities": [
      "Google Slides"
     ]
    },
    {
     "app": "Zoom",
     "window": "Talk rehearsal - Zoom",
     "title": "Rehearsed '{a}' with the team",
     "summary": "Rehearsed the talk in front of the team over Zoom.\nIt ran {count} minutes long; the middle section needs trimming.",
     "bullets": [
      "Ran {count} minutes over",
      "Trim the middle section",
      "Better ending suggested by {person}"
     ],
     "tags": [
      "rehearsal"
     ],
     "entities": [
      "Zoom"
     ]
    }
   ]
  },
  {
   "id": "networking",
   "when": "work",
   "episode": "Career chat with {a}",
   "summary": "Caught up with {a} about {b}.\nPrepared questions, had the call and wrote down what I learned.",
   "goals": [
    [
     "goal_career_growth",
     0.5,
     0.85
    ]
   ],
   "tags": [
    "networking",
    "career"
   ],
   "entities": [
    "{a}",
    "LinkedIn"
   ],
   "subjects": [
    [
     "Hannah from the search team at Shopwise",
     "moving into a staff role",
     "Shopwise"
    ],
    [
     "Omar, a former colleague",
     "starting a consultancy",
     "Omar Consulting"
    ],
    [
     "Mateo at a fintech startup",
     "life at a 30-person company",
     "Paylane"
    ],
    [
     "Priya, my mentor",
     "choosing the next project",
     "Acme"
    ],
    [
     "a recruiter from Northwind",
     "a principal engineer opening",
     "Northwind"
    ],
    [
     "Chen from the local Rust meetup",
     "giving a meetup talk",
     "Rust Lisbon"
    ],
    [
     "Sofia, an engineering manager",
     "the manager versus IC track",
     "Brightlane"
    ],
    [
     "Jonas from the platform guild",
     "internal mobility",
     "Acme"
    ],
    [
     "Omar about a conference panel",
     "speaking on a panel",
     "DevOpsDays Lisbon"
    ],
    [
     "Hannah about open-source maintenance",
     "maintaining a popular library",
     "Shopwise"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "Messaging | LinkedIn",
     "url": "https://www.linkedin.com/messaging/",
     "title": "Messaged {a} on LinkedIn",
     "summary": "Replied to {a} on LinkedIn and suggested a call about {b}.\nProposed two slots next week.",
     "bullets": [
      "Suggested a 30-minute call",
      "Topic: {b}",
      "Two slots proposed"
     ],
     "tags": [
      "linkedin",
      "message"
     ],
     "entities": [
      "LinkedIn"
     ]
    },
    {
     "app": "Notion",
     "window": "Questions for {a} - Notion",
     "title": "Questions to ask {a}",
     "summary": "Wrote down what I want to learn from {a} about {b}.\nKept it to five questions.",
     "bullets": [
      "Five questions",
      "What surprised them most",
      "What they would do differently"
     ],
     "tags": [
      "notes",
      "preparation"
     ],
     "entities": [
      "Notion"
     ]
    },
    {
     "app": "Zoom",
     "window": "Coffee chat - Zoom",
     "title": "Video call with {a}",
     "summary": "Had a 40-minute call with {a} about {b}.\nThey recommended talking to someone at {c} as well.",
     "bullets": [
      "40-minute call",
      "Advice about {b}",
      "Intro offered at {c}"
     ],
     "tags": [
      "call",
      "conversation"
     ],
     "entities": [
      "Zoom"
     ]
    },
    {
     "app": "Notion",
     "window": "Career journal - Notion",
     "title": "Career journal: takeaways from {a}",
     "summary": "Wrote the takeaways from the conversation with {a} into the career journal.\nOne concrete next step: ask for scope on a cross-team project.",
     "bullets": [
      "{count} takeaways",
      "Next step: cross-team scope",
      "Follow up in a month"
     ],
     "tags": [
      "journal",
      "reflection"
     ],
     "entities": [
      "Notion"
     ]
    }
   ]
  },
  {
   "id": "mentoring",
   "when": "work",
   "episode": "Mentoring {a}",
   "summary": "Mentoring session with {a} about {b}.\nPrepared material, met and agreed on next steps.",
   "goals": [
    [
     "goal_career_growth",
     0.5,
     0.8
    ]
   ],
   "tags": [
    "mentoring",
    "leadership"
   ],
   "entities": [
    "{a}"
   ],
   "subjects": [
    [
     "Leo on his first on-call week",
     "handling pages calmly"
    ],
    [
     "Amara on writing design docs",
     "structuring a proposal"
    ],
    [
     "Leo on code review etiquette",
     "giving kind, specific feedback"
    ],
    [
     "Amara on estimating work",
     "breaking work into slices"
    ],
    [
     "a new hire, Nina",
     "finding her way around the codebase"
    ],
    [
     "Nina on testing strategy",
     "what to test at which level"
    ],
    [
     "Leo on presenting in demos",
     "telling the story of a change"
    ],
    [
     "Nina on her first code review",
     "reading a diff in the right order"
    ],
    [
     "Amara on saying no to scope creep",
     "negotiating scope"
    ],
    [
     "Leo on debugging production issues",
     "forming and testing hypotheses"
    ]
   ],
   "moments": [
    {
     "app": "Notion",
     "window": "Mentoring notes - {a} - Notion",
     "title": "Prepared the session with {a}",
     "summary": "Prepared notes for the session with {a} on {b}.\nPicked two real examples from our repositories.",
     "bullets": [
      "Topic: {b}",
      "Two real examples",
      "Questions to start with"
     ],
     "tags": [
      "preparation"
     ],
     "entities": [
      "Notion"
     ]
    },
    {
     "app": "Zoom",
     "window": "Mentoring: {a} - Zoom",
     "title": "Session with {a}: {b}",
     "summary": "Met with {a} for an hour on {b}.\nWalked through the examples and agreed on a small exercise.",
     "bullets": [
      "One-hour session",
      "Walked through two examples",
      "Exercise agreed"
     ],
     "tags": [
      "session"
     ],
     "entities": [
      "Zoom"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Reading list for {a} - Google Docs",
     "url": "https://docs.google.com/document/d/mentoring-reading",
     "title": "Reading list on {b}",
     "summary": "Put together three articles on {b} for {a}.\nAdded a line on why each one is worth the time.",
     "bullets": [
      "Three articles",
      "A reason for each",
      "Shared after the session"
     ],
     "tags": [
      "reading list"
     ],
     "entities": [
      "Google Docs"
     ]
    },
    {
     "app": "Slack",
     "window": "Direct message - Acme - Slack",
     "title": "Followed up with {a}",
     "summary": "Sent {a} a follow-up with the exercise and the reading list.\nScheduled the next session in two weeks.",
     "bullets": [
      "Exercise sent",
      "Reading list shared",
      "Next session in two weeks"
     ],
     "tags": [
      "follow-up",
      "slack"
     ],
     "entities": [
      "Slack"
     ]
    }
   ]
  },
  {
   "id": "support",
   "when": "work",
   "episode": "Support escalation: {a}",
   "summary": "Worked an escalated support ticket: {a}.\nReproduced it, found the cause and answered the customer.",
   "goals": [],
   "tags": [
    "support",
    "customer"
   ],
   "entities": [
    "Zendesk",
    "{c}"
   ],
   "subjects": [
    [
     "CSV export cuts off at 10 000 rows",
     "a hard-coded page limit",
     "Brightwave Ltd"
    ],
    [
     "invoices showing the wrong currency",
     "a cached locale",
     "Hollis & Co"
    ],
    [
     "password reset emails never arrive",
     "a bounced sender domain",
     "Greenleaf Clinic"
    ],
    [
     "the mobile app logs users out daily",
     "a refresh token bug",
     "Tandem Fitness"
    ],
    [
     "search ignores accented letters",
     "a missing unicode folding step",
     "Café Lumière"
    ],
    [
     "webhook signatures failing to verify",
     "a trailing newline in the payload",
     "Orbit Logistics"
    ],
    [
     "report totals off by a few cents",
     "floating point sums",
     "Northgate Accounting"
    ],
    [
     "uploads over 20 MB failing",
     "a proxy body limit",
     "Studio Vale"
    ],
    [
     "two-factor codes rejected near midnight",
     "clock drift on one server",
     "Pinecrest Dental"
    ],
    [
     "a calendar sync duplicating events",
     "a changed event id format",
     "Riverbend School"
    ],
    [
     "SSO logins looping back to the start",
     "a cookie set on the wrong domain",
     "Kestrel Labs"
    ],
    [
     "bulk invites failing silently",
     "an email validation regex",
     "Maplewood Co-op"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "Ticket #{issue} - Zendesk",
     "url": "https://acme.zendesk.com/agent/tickets/{issue}",
     "title": "Ticket #{issue}: {a}",
     "summary": "Picked up the escalated ticket from {c}: {a}.\nThe customer attached screenshots and a sample file.",
     "bullets": [
      "Customer: {c}",
      "Priority: high",
      "Sample attached"
     ],
     "tags": [
      "zendesk",
      "ticket"
     ],
     "entities": [
      "Zendesk"
     ]
    },
    {
     "app": "Terminal",
     "window": "staging — repro {issue}",
     "title": "Reproduced ticket #{issue} on staging",
     "summary": "Reproduced the problem on staging with the customer's sample.\nThe cause is {b}.",
     "bullets": [
      "Reproduced on staging",
      "Cause: {b}",
      "Affects other customers too"
     ],
     "tags": [
      "reproduction",
      "staging"
     ],
     "entities": [
      "staging"
     ]
    },
    {
     "app": "Visual Studio Code",
     "window": "fix for ticket {issue}",
     "title": "Patched {b}",
     "summary": "Wrote a fix for {b} with a regression test.\nOpened PR #{pr} and asked for a quick review.",
     "bullets": [
      "Regression test added",
      "PR #{pr} opened",
      "Hotfix release planned"
     ],
     "tags": [
      "hotfix"
     ],
     "entities": [
      "VS Code"
     ]
    },
    {
     "app": "Mail",
     "window": "Re: {a} - Mail",
     "title": "Replied to {c} about {a}",
     "summary": "Wrote to {c} explaining the cause and when the fix ships.\nOffered a workaround until then.",
     "bullets": [
      "Cause explained plainly",
      "Fix ships in the next release",
      "Workaround offered"
     ],
     "tags": [
      "email",
      "customer"
     ],
     "entities": [
      "Mail"
     ]
    }
   ]
  },
  {
   "id": "running",
   "when": "leisure",
   "episode": "Half-marathon training: run on {date}",
   "summary": "Logged a training run on {date} for the Lisbon Half Marathon.\nChecked pace, heart-rate zones and recovery.",
   "goals": [
    [
     "goal_health_fitness",
     0.72,
     0.97
    ]
   ],
   "tags": [
    "running",
    "training"
   ],
   "entities": [
    "Strava",
    "Lisbon Half Marathon"
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "{day} Run - {km} km | Strava",
     "url": "https://www.strava.com/activities/{activity}",
     "title": "{date} run: {km} km at {pace} /km",
     "summary": "Run of {km} km on {date} at an average pace of {pace} per kilometre.\nHeart rate stayed mostly in zone 2; the last kilometre was a controlled pick-up.",
     "bullets": [
      "Distance {km} km, moving time {minutes} min",
      "Average pace {pace} /km",
      "Felt strong; left calf slightly tight"
     ],
     "tags": [
      "strava",
      "zone 2"
     ],
     "entities": [
      "Tagus riverside path"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Training Calendar | Garmin Connect",
     "url": "https://connect.garmin.com/modern/calendar",
     "title": "Garmin training status after the {date} run",
     "summary": "Checked the training status in Garmin Connect after the {date} run.\nLoad is 'productive'; recovery time {count}0 hours.",
     "bullets": [
      "Training status: productive",
      "Recovery {count}0 hours",
      "VO2 max estimate unchanged"
     ],
     "tags": [
      "garmin",
      "recovery"
     ],
     "entities": [
      "Garmin Connect"
     ]
    },
    {
     "app": "Notion",
     "window": "Half Marathon Plan - Notion",
     "title": "Training log entry for {date}",
     "summary": "Added the {date} run to the training log with how it felt.\nNext session moved so that the long run stays on Sunday.",
     "bullets": [
      "{km} km logged",
      "Perceived effort {count}/10",
      "Long run stays on Sunday"
     ],
     "tags": [
      "notion",
      "plan"
     ],
     "entities": [
      "Notion"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Post-run stretch - YouTube",
     "url": "https://www.youtube.com/watch?v=stretch{activity}",
     "title": "Stretching after the {date} run",
     "summary": "Followed a 10-minute stretch video after the run, focused on calves and hip flexors.\nThe tight calf loosened up.",
     "bullets": [
      "Calf and soleus stretches",
      "Hip flexor lunge stretch",
      "Foam roller for the calf"
     ],
     "tags": [
      "recovery",
      "mobility"
     ],
     "entities": [
      "YouTube"
     ]
    }
   ]
  },
  {
   "id": "strength",
   "when": "leisure",
   "episode": "Gym session on {date}",
   "summary": "Strength session on {date}: logged the lifts and checked form.\nPart of the 12-week programme alongside the running.",
   "goals": [
    [
     "goal_health_fitness",
     0.6,
     0.93
    ]
   ],
   "tags": [
    "strength",
    "gym"
   ],
   "entities": [
    "Starting Strength"
   ],
   "moments": [
    {
     "app": "Google Sheets",
     "window": "Lifting log - Google Sheets",
     "url": "https://docs.google.com/spreadsheets/d/liftinglog",
     "title": "Lifts on {date}: squat {kg} kg",
     "summary": "Logged the {date} session: squat at {kg} kg for 3x5, then bench and rows.\nEvery rep of the squat felt clean.",
     "bullets": [
      "Squat 3x5 at {kg} kg",
      "Bench press 3x5",
      "Barbell row 3x8"
     ],
     "tags": [
      "log",
      "squat"
     ],
     "entities": [
      "Google Sheets"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Deadlift form - YouTube",
     "url": "https://www.youtube.com/watch?v=deadlift{activity}",
     "title": "Form check video after the {date} session",
     "summary": "Compared a recording of my deadlift from {date} with a coaching video.\nHips still rise a little early on the last rep.",
     "bullets": [
      "Bar over mid-foot",
      "Take the slack out first",
      "Hips rise early on rep five"
     ],
     "tags": [
      "form",
      "deadlift"
     ],
     "entities": [
      "YouTube"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Sleep - Oura",
     "url": "https://cloud.ouraring.com/dashboard",
     "title": "Recovery score on {date}: {percent}",
     "summary": "Checked sleep and readiness before training on {date}.\nReadiness {percent}, so kept the planned weights.",
     "bullets": [
      "Readiness {percent}",
      "Resting heart rate normal",
      "Kept the planned weights"
     ],
     "tags": [
      "sleep",
      "recovery"
     ],
     "entities": [
      "Oura"
     ]
    }
   ]
  },
  {
   "id": "mealprep",
   "when": "leisure",
   "episode": "Meal prep: {a}",
   "summary": "Planned a week of meals around {a} and ordered the groceries.\nChecked protein and fibre targets.",
   "goals": [
    [
     "goal_health_fitness",
     0.55,
     0.88
    ]
   ],
   "tags": [
    "nutrition",
    "meal prep"
   ],
   "entities": [
    "MyFitnessPal"
   ],
   "subjects": [
    [
     "coconut lentil curry",
     "red lentils, coconut milk, spinach",
     "Budget Bytes"
    ],
    [
     "salmon traybakes",
     "salmon, potatoes, green beans",
     "BBC Good Food"
    ],
    [
     "turkey chilli",
     "turkey mince, black beans, peppers",
     "Serious Eats"
    ],
    [
     "chicken and quinoa bowls",
     "chicken thighs, quinoa, roast vegetables",
     "Budget Bytes"
    ],
    [
     "tofu stir-fries",
     "firm tofu, broccoli, peanut sauce",
     "Minimalist Baker"
    ],
    [
     "Greek yoghurt breakfasts",
     "yoghurt, oats, berries",
     "MyFitnessPal"
    ],
    [
     "bean and barley soup",
     "borlotti beans, barley, kale",
     "Ottolenghi"
    ],
    [
     "high-protein pasta bakes",
     "lentil pasta, ricotta, tomatoes",
     "BBC Good Food"
    ],
    [
     "chickpea shakshuka",
     "chickpeas, eggs, tomatoes",
     "Serious Eats"
    ]
   ],
   "moments": [
    {
     "app": "Notion",
     "window": "Meal plan - {a} - Notion",
     "title": "Meal plan built around {a}",
     "summary": "Filled in the meal plan for the week with {a} as the batch-cooked dinner.\nAiming for roughly 130 g of protein per day.",
     "bullets": [
      "Dinner: {a} (4 portions)",
      "Breakfast: overnight oats",
      "Protein target 130 g"
     ],
     "tags": [
      "notion",
      "protein"
     ],
     "entities": [
      "Notion"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{a} recipe - {c}",
     "url": "https://www.example-recipes.com/{activity}",
     "title": "Recipe: {a}",
     "summary": "Read a recipe for {a} from {c} that batch-cooks into six portions.\nMain ingredients: {b}.",
     "bullets": [
      "6 servings, about 45 minutes",
      "Ingredients: {b}",
      "Freezes well"
     ],
     "tags": [
      "recipe"
     ],
     "entities": [
      "{c}"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Diary - MyFitnessPal",
     "url": "https://www.myfitnesspal.com/food/diary",
     "title": "Macros for a day of {a}",
     "summary": "Entered a day of the plan with {a} into MyFitnessPal.\nProtein lands at about {count}0 g short of the target; added a yoghurt snack.",
     "bullets": [
      "Calories within target",
      "Protein slightly short",
      "Added a yoghurt snack"
     ],
     "tags": [
      "macros",
      "tracking"
     ],
     "entities": [
      "MyFitnessPal"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Your cart - Instacart",
     "url": "https://www.instacart.com/store/checkout",
     "title": "Groceries for the {a} week: ${amount}",
     "summary": "Ordered the groceries for the week of {a}: {b} and the staples.\nTotal came to ${amount}, delivery on Sunday morning.",
     "bullets": [
      "Delivery Sunday 9-11 am",
      "Total ${amount}",
      "Bulk oats and frozen berries"
     ],
     "tags": [
      "groceries",
      "shopping"
     ],
     "entities": [
      "Instacart"
     ]
    }
   ]
  },
  {
   "id": "poster",
   "when": "leisure",
   "episode": "Poster design: {a}",
   "summary": "Designed a poster for {a}.\nCollected references, drafted layouts in Figma and exported for print.",
   "goals": [
    [
     "goal_creative_projects",
     0.7,
     0.97
    ]
   ],
   "tags": [
    "design",
    "poster"
   ],
   "entities": [
    "Figma",
    "{c}"
   ],
   "subjects": [
    [
     "The Tidelines gig at Musicbox",
     "risograph, two colours",
     "The Tidelines"
    ],
    [
     "the neighbourhood book swap",
     "hand lettering",
     "Alfama Book Swap"
    ],
    [
     "a friend's pottery exhibition",
     "earth tones and big type",
     "Studio Barro"
    ],
    [
     "the Rust Lisbon meetup",
     "a crab mascot",
     "Rust Lisbon"
    ],
    [
     "the community garden open day",
     "botanical illustrations",
     "Horta do Monte"
    ],
    [
     "a film night of 70s sci-fi",
     "retro gradients",
     "Cine Ideal"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "{b} posters - Pinterest",
     "url": "https://www.pinterest.com/search/pins/?q=poster",
     "title": "Moodboard for {a}",
     "summary": "Collected references for the {a} poster: {b}.\nSaved {count}0 pins to a new board.",
     "bullets": [
      "Style: {b}",
      "{count}0 references saved",
      "Limited palette"
     ],
     "tags": [
      "moodboard",
      "pinterest"
     ],
     "entities": [
      "Pinterest"
     ]
    },
    {
     "app": "Figma",
     "window": "{a} poster - Figma",
     "title": "Layout drafts for the {a} poster",
     "summary": "Made {count} layout drafts for the {a} poster in Figma.\nThe one with the oversized headline works best.",
     "bullets": [
      "{count} drafts side by side",
      "Oversized headline wins",
      "Date and venue at the bottom"
     ],
     "tags": [
      "layout",
      "typography"
     ],
     "entities": [
      "Figma"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Palette - Coolors",
     "url": "https://coolors.co/palettes",
     "title": "Colour palette for {a}",
     "summary": "Tried palettes for the {a} poster on Coolors.\nSettled on two inks that survive printing.",
     "bullets": [
      "Two-ink palette",
      "Checked contrast",
      "Exported the hex codes"
     ],
     "tags": [
      "colour"
     ],
     "entities": [
      "Coolors"
     ]
    },
    {
     "app": "Figma",
     "window": "{a} poster - export",
     "title": "Exported the {a} poster for print",
     "summary": "Exported the final {a} poster as a print PDF with bleed.\nSent it to {c} for approval.",
     "bullets": [
      "A2 with 3 mm bleed",
      "PDF and PNG exported",
      "Sent to {c}"
     ],
     "tags": [
      "export",
      "print"
     ],
     "entities": [
      "{c}"
     ]
    }
   ]
  },
  {
   "id": "music",
   "when": "leisure",
   "episode": "Track in Ableton: {a}",
   "summary": "Worked on the track '{a}' in Ableton Live.\nProgrammed drums, arranged sections and bounced a rough mix.",
   "goals": [
    [
     "goal_creative_projects",
     0.65,
     0.95
    ]
   ],
   "tags": [
    "music production",
    "{b}"
   ],
   "entities": [
    "Ableton Live"
   ],
   "subjects": [
    [
     "Rainy Tram",
     "lo-fi",
     "Rhodes samples"
    ],
    [
     "Harbour Lights",
     "ambient",
     "field recordings"
    ],
    [
     "Night Bus",
     "downtempo",
     "a tape-saturated bass"
    ],
    [
     "Paper Moons",
     "lo-fi",
     "a detuned piano"
    ],
    [
     "Miradouro",
     "house",
     "a filtered vocal chop"
    ],
    [
     "Slow Sundays",
     "jazzhop",
     "brushed drums"
    ],
    [
     "Salt Air",
     "ambient",
     "a granular pad"
    ]
   ],
   "moments": [
    {
     "app": "Ableton Live",
     "window": "{a}.als - Ableton Live",
     "title": "Drum pattern for '{a}'",
     "summary": "Programmed the drum pattern for '{a}' at {count}5 bpm with a lazy swing.\nLayered a vinyl crackle under everything.",
     "bullets": [
      "Swing 58%",
      "Kick and snare from a {b} kit",
      "Vinyl crackle layer"
     ],
     "tags": [
      "drums",
      "beat"
     ],
     "entities": [
      "Ableton Live"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{c} - Splice Sounds",
     "url": "https://splice.com/sounds/search?q={b}",
     "title": "Samples for '{a}': {c}",
     "summary": "Browsed Splice for {c} to use in '{a}'.\nDownloaded {count} loops and one one-shot.",
     "bullets": [
      "{count} loops downloaded",
      "Sound: {c}",
      "Kept the key in mind"
     ],
     "tags": [
      "samples",
      "splice"
     ],
     "entities": [
      "Splice"
     ]
    },
    {
     "app": "Ableton Live",
     "window": "{a}.als - Arrangement",
     "title": "Arranged '{a}' into sections",
     "summary": "Laid out intro, verse, break and outro for '{a}'.\nThe break drops the drums and lets {c} carry it.",
     "bullets": [
      "Four sections",
      "Break carried by {c}",
      "About 3 minutes long"
     ],
     "tags": [
      "arrangement"
     ],
     "entities": [
      "Ableton Live"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{a} (rough mix) - SoundCloud",
     "url": "https://soundcloud.com/me/{activity}",
     "title": "Uploaded a rough mix of '{a}'",
     "summary": "Bounced a rough mix of '{a}' and uploaded it privately to SoundCloud.\nSent the link to {person} for feedback.",
     "bullets": [
      "Private upload",
      "Shared with {person}",
      "Low end still muddy"
     ],
     "tags": [
      "mix",
      "soundcloud"
     ],
     "entities": [
      "SoundCloud"
     ]
    }
   ]
  },
  {
   "id": "story",
   "when": "leisure",
   "episode": "Short story: {a}",
   "summary": "Wrote on the short story '{a}'.\nDrafted scenes, researched details and revised.",
   "goals": [
    [
     "goal_creative_projects",
     0.6,
     0.94
    ]
   ],
   "tags": [
    "writing",
    "fiction"
   ],
   "entities": [
    "Obsidian"
   ],
   "subjects": [
    [
     "The Last Keeper",
     "a lighthouse keeper's final winter",
     "lighthouse lenses"
    ],
    [
     "Tram 28",
     "two strangers on the same morning tram",
     "Lisbon's tram lines"
    ],
    [
     "Salt",
     "a family of salt farmers",
     "salt pans in the Algarve"
    ],
    [
     "The Archivist",
     "a woman who catalogues forgotten letters",
     "archival paper"
    ],
    [
     "Low Tide",
     "a boy who finds a bottle with a map",
     "tide tables"
    ]
   ],
   "moments": [
    {
     "app": "Obsidian",
     "window": "{a} - draft - Obsidian",
     "title": "Draft of '{a}'",
     "summary": "Wrote about {count}00 words of '{a}', {b}.\nThe middle scene finally has a turn in it.",
     "bullets": [
      "{count}00 words written",
      "Premise: {b}",
      "Middle scene has a turn"
     ],
     "tags": [
      "draft"
     ],
     "entities": [
      "Obsidian"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{c} - Wikipedia",
     "url": "https://en.wikipedia.org/wiki/Special:Search?search={c}",
     "title": "Research for '{a}': {c}",
     "summary": "Read up on {c} for '{a}'.\nFound a detail that will go into the opening.",
     "bullets": [
      "Topic: {c}",
      "One detail for the opening",
      "Saved the source"
     ],
     "tags": [
      "research"
     ],
     "entities": [
      "Wikipedia"
     ]
    },
    {
     "app": "Obsidian",
     "window": "{a} - outline - Obsidian",
     "title": "Outlined the ending of '{a}'",
     "summary": "Outlined how '{a}' ends.\nChose a quieter ending that echoes the first scene.",
     "bullets": [
      "Quiet ending",
      "Echo of the first scene",
      "Cut a side character"
     ],
     "tags": [
      "outline",
      "structure"
     ],
     "entities": [
      "Obsidian"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Submissions - Duotrope",
     "url": "https://duotrope.com/search",
     "title": "Magazines that might take '{a}'",
     "summary": "Looked for magazines that accept stories like '{a}'.\nShortlisted {count} with open submission windows.",
     "bullets": [
      "{count} magazines shortlisted",
      "Word limit 5 000",
      "Simultaneous submissions allowed"
     ],
     "tags": [
      "submissions"
     ],
     "entities": [
      "Duotrope"
     ]
    }
   ]
  },
  {
   "id": "plantapp",
   "when": "leisure",
   "episode": "Sprout app: {a}",
   "summary": "Worked on Sprout, the plant watering app side project: {a}.\nWrote the code in React Native, tested it and pushed.",
   "goals": [
    [
     "goal_creative_projects",
     0.55,
     0.9
    ],
    [
     "goal_learning",
     0.3,
     0.5
    ]
   ],
   "tags": [
    "side project",
    "react native"
   ],
   "entities": [
    "Sprout",
    "Expo"
   ],
   "subjects": [
    [
     "the plant list screen",
     "FlatList",
     "screens/PlantList.tsx"
    ],
    [
     "watering reminders",
     "expo-notifications",
     "reminders.ts"
    ],
    [
     "offline sync",
     "SQLite",
     "sync.ts"
    ],
    [
     "the app icon",
     "Figma",
     "assets/icon.png"
    ],
    [
     "photo journal per plant",
     "expo-image-picker",
     "screens/Journal.tsx"
    ],
    [
     "light level tips",
     "a plant care API",
     "tips.ts"
    ],
    [
     "dark mode",
     "theme tokens",
     "theme.ts"
    ],
    [
     "a TestFlight build for friends",
     "EAS Build",
     "eas.json"
    ],
    [
     "sharing plants with a partner",
     "invite links",
     "sharing.ts"
    ]
   ],
   "moments": [
    {
     "app": "Visual Studio Code",
     "window": "{c} — sprout",
     "title": "Sprout: coded {a}",
     "summary": "Implemented {a} in {c} using {b}.\nKept the component small and moved logic into a hook.",
     "bullets": [
      "File: {c}",
      "Built on {b}",
      "Logic moved into a hook"
     ],
     "tags": [
      "coding",
      "typescript"
     ],
     "entities": [
      "VS Code"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{b} - Expo Documentation",
     "url": "https://docs.expo.dev/versions/latest/",
     "title": "Read the {b} docs for Sprout",
     "summary": "Read the documentation of {b} to get {a} right.\nThe permission flow differs on iOS and Android.",
     "bullets": [
      "Read the {b} guide",
      "Platform differences noted",
      "Copied the setup snippet"
     ],
     "tags": [
      "docs"
     ],
     "entities": [
      "{b}"
     ]
    },
    {
     "app": "Terminal",
     "window": "sprout — npm test",
     "title": "Sprout tests after adding {a}",
     "summary": "Ran the Sprout test suite after the work on {a}.\nOne snapshot needed updating; everything else passed.",
     "bullets": [
      "{count}0 tests passed",
      "One snapshot updated",
      "Lint clean"
     ],
     "tags": [
      "tests",
      "jest"
     ],
     "entities": [
      "Jest"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "sprout: {a} · Pull Request #{issue} - GitHub",
     "url": "https://github.com/me/sprout/pull/{issue}",
     "title": "Sprout pull request: {a}",
     "summary": "Opened a pull request for {a} on the Sprout repository and merged it after CI.\nUpdated the roadmap card.",
     "bullets": [
      "PR merged after CI",
      "Roadmap card moved to done",
      "Screenshots in the description"
     ],
     "tags": [
      "github",
      "pull request"
     ],
     "entities": [
      "GitHub"
     ]
    }
   ]
  },
  {
   "id": "photos",
   "when": "leisure",
   "episode": "Photo editing: {a}",
   "summary": "Edited the photos from {a} in Lightroom.\nCulled, graded and published an album.",
   "goals": [
    [
     "goal_creative_projects",
     0.45,
     0.85
    ]
   ],
   "tags": [
    "photography",
    "editing"
   ],
   "entities": [
    "Lightroom"
   ],
   "subjects": [
    [
     "the Sintra day trip",
     "misty palace gardens"
    ],
    [
     "the Alfama evening walk",
     "tram lines at dusk"
    ],
    [
     "the Arrábida beach weekend",
     "turquoise coves"
    ],
    [
     "Maya's birthday dinner",
     "candlelit portraits"
    ],
    [
     "the LX Factory market",
     "street portraits"
    ],
    [
     "a rainy Sunday in Porto",
     "reflections on the Ribeira"
    ]
   ],
   "moments": [
    {
     "app": "Lightroom",
     "window": "Lightroom - {a} - Library",
     "title": "Culled the photos from {a}",
     "summary": "Went through {count}00 photos from {a} and flagged the keepers.\nKept about forty, mostly {b}.",
     "bullets": [
      "{count}00 photos reviewed",
      "About 40 keepers",
      "Best: {b}"
     ],
     "tags": [
      "culling"
     ],
     "entities": [
      "Lightroom"
     ]
    },
    {
     "app": "Lightroom",
     "window": "Lightroom - {a} - Develop",
     "title": "Graded the best shot of {a}",
     "summary": "Edited the strongest frame from {a}: {b}.\nLifted the shadows and warmed the highlights slightly.",
     "bullets": [
      "Exposure +0.3",
      "Warm highlights",
      "Cropped to 4:5"
     ],
     "tags": [
      "grading",
      "develop"
     ],
     "entities": [
      "Lightroom"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Film presets - Google Search",
     "url": "https://www.google.com/search?q=film+presets+lightroom",
     "title": "Film-style preset for {a}",
     "summary": "Tried a film-style preset on the {a} set.\nToned it down to 60 percent so skin tones stay natural.",
     "bullets": [
      "Preset at 60%",
      "Skin tones checked",
      "Saved as a user preset"
     ],
     "tags": [
      "presets"
     ],
     "entities": [
      "Lightroom"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{a} - Flickr",
     "url": "https://www.flickr.com/photos/me/albums",
     "title": "Published the album from {a}",
     "summary": "Published an album of the best photos from {a}.\nShared the link with {person}.",
     "bullets": [
      "{count}2 photos in the album",
      "Shared with {person}",
      "Two prints ordered"
     ],
     "tags": [
      "album",
      "sharing"
     ],
     "entities": [
      "Flickr"
     ]
    }
   ]
  },
  {
   "id": "mlcourse",
   "when": "leisure",
   "episode": "Machine learning course: {a}",
   "summary": "Machine learning course week on {a}.\nWatched the lectures, did the assignment and took the quiz.",
   "goals": [
    [
     "goal_learning",
     0.7,
     0.96
    ]
   ],
   "tags": [
    "machine learning",
    "course"
   ],
   "entities": [
    "Coursera",
    "{c}"
   ],
   "subjects": [
    [
     "linear regression",
     "gradient descent",
     "NumPy"
    ],
    [
     "logistic regression",
     "the sigmoid and cross-entropy",
     "scikit-learn"
    ],
    [
     "regularisation",
     "overfitting and L2 penalties",
     "scikit-learn"
    ],
    [
     "neural networks",
     "backpropagation",
     "PyTorch"
    ],
    [
     "decision trees",
     "information gain",
     "XGBoost"
    ],
    [
     "clustering",
     "k-means",
     "scikit-learn"
    ],
    [
     "recommender systems",
     "collaborative filtering",
     "pandas"
    ],
    [
     "anomaly detection",
     "Gaussian models",
     "NumPy"
    ],
    [
     "reinforcement learning",
     "the Bellman equation",
     "Gymnasium"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "{a} - Machine Learning Specialization | Coursera",
     "url": "https://www.coursera.org/learn/machine-learning",
     "title": "Lecture: {a}",
     "summary": "Watched the lectures on {a}, with the key idea being {b}.\nPaused to work through the derivation on paper.",
     "bullets": [
      "Key idea: {b}",
      "Derivation worked by hand",
      "{count}0 minutes of video"
     ],
     "tags": [
      "lecture"
     ],
     "entities": [
      "Coursera"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Assignment: {a} - Jupyter",
     "url": "https://hub.coursera-notebooks.org/notebooks/{activity}",
     "title": "Assignment: {a} with {c}",
     "summary": "Completed the programming assignment on {a} using {c}.\nAll graded cells passed on the second try.",
     "bullets": [
      "Implemented with {c}",
      "All graded cells passed",
      "Vectorised the loop"
     ],
     "tags": [
      "assignment",
      "jupyter"
     ],
     "entities": [
      "{c}"
     ]
    },
    {
     "app": "Obsidian",
     "window": "ML notes - {a} - Obsidian",
     "title": "Study notes: {a}",
     "summary": "Wrote study notes on {a}: the intuition, the formula and where {b} fits.\nAdded three flashcards.",
     "bullets": [
      "Intuition first",
      "Formula with a worked example",
      "Three flashcards"
     ],
     "tags": [
      "notes"
     ],
     "entities": [
      "Obsidian"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Quiz: {a} | Coursera",
     "url": "https://www.coursera.org/learn/machine-learning/quiz",
     "title": "Quiz on {a}: {percent}%",
     "summary": "Took the graded quiz on {a} and scored {percent} percent.\nReviewed the two questions I missed.",
     "bullets": [
      "Score {percent}%",
      "Two questions reviewed",
      "Next week unlocked"
     ],
     "tags": [
      "quiz"
     ],
     "entities": [
      "Coursera"
     ]
    }
   ]
  },
  {
   "id": "ddia",
   "when": "any",
   "episode": "Designing Data-Intensive Applications: {a}",
   "summary": "Read the DDIA chapter on {a} and took notes.\nDiscussed it with the reading group.",
   "goals": [
    [
     "goal_learning",
     0.65,
     0.96
    ]
   ],
   "tags": [
    "reading",
    "distributed systems"
   ],
   "entities": [
    "Designing Data-Intensive Applications"
   ],
   "subjects": [
    [
     "reliable, scalable and maintainable applications",
     "1",
     "load parameters"
    ],
    [
     "data models and query languages",
     "2",
     "document versus relational"
    ],
    [
     "storage and retrieval",
     "3",
     "LSM trees and B-trees"
    ],
    [
     "encoding and evolution",
     "4",
     "Avro and Protocol Buffers"
    ],
    [
     "replication",
     "5",
     "replication lag"
    ],
    [
     "partitioning",
     "6",
     "rebalancing partitions"
    ],
    [
     "transactions",
     "7",
     "snapshot isolation"
    ],
    [
     "the trouble with distributed systems",
     "8",
     "unreliable clocks"
    ],
    [
     "consistency and consensus",
     "9",
     "linearizability and Raft"
    ],
    [
     "batch processing",
     "10",
     "MapReduce joins"
    ],
    [
     "stream processing",
     "11",
     "change data capture"
    ]
   ],
   "moments": [
    {
     "app": "Kindle",
     "window": "Designing Data-Intensive Applications - Kindle",
     "title": "DDIA chapter {b}: {a}",
     "summary": "Read chapter {b} of Designing Data-Intensive Applications, on {a}.\nThe part about {c} was the most useful.",
     "bullets": [
      "Chapter {b}: {a}",
      "Highlight: {c}",
      "{count}0 pages read"
     ],
     "tags": [
      "kindle",
      "book"
     ],
     "entities": [
      "Kindle",
      "Martin Kleppmann"
     ]
    },
    {
     "app": "Obsidian",
     "window": "DDIA - chapter {b} - Obsidian",
     "title": "Notes on DDIA chapter {b}",
     "summary": "Summarised chapter {b} in my own words, with a diagram of {c}.\nLinked it to the incident where we hit the same problem.",
     "bullets": [
      "Summary in my own words",
      "Diagram of {c}",
      "Linked to a real incident"
     ],
     "tags": [
      "notes"
     ],
     "entities": [
      "Obsidian"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{c} - explained",
     "url": "https://www.google.com/search?q={c}",
     "title": "Looked deeper into {c}",
     "summary": "Read an explainer on {c} to go beyond the chapter.\nAn interactive visualisation made it click.",
     "bullets": [
      "One explainer read",
      "Interactive visualisation",
      "Saved to the reading list"
     ],
     "tags": [
      "research"
     ],
     "entities": [
      "{c}"
     ]
    },
    {
     "app": "Zoom",
     "window": "DDIA reading group - Zoom",
     "title": "Reading group on DDIA chapter {b}",
     "summary": "Discussed chapter {b} with the reading group.\n{person} shared how their team deals with {c}.",
     "bullets": [
      "{count} people joined",
      "Story from {person}",
      "Next: chapter after {b}"
     ],
     "tags": [
      "reading group"
     ],
     "entities": [
      "Zoom",
      "{person}"
     ]
    }
   ]
  },
  {
   "id": "portuguese",
   "when": "leisure",
   "episode": "Portuguese practice, session {n}",
   "summary": "Portuguese practice session {n} before the Lisbon trip.\nDid a lesson, reviewed flashcards and listened to a podcast.",
   "goals": [
    [
     "goal_learning",
     0.6,
     0.94
    ]
   ],
   "tags": [
    "portuguese",
    "language learning"
   ],
   "entities": [
    "Duolingo"
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "Duolingo - Portuguese",
     "url": "https://www.duolingo.com/learn",
     "title": "Duolingo Portuguese lesson {n}",
     "summary": "Did Duolingo Portuguese lesson {n}.\nStreak at {n} days; still mixing up ser and estar.",
     "bullets": [
      "Lesson {n} done",
      "Streak {n} days",
      "Review: ser versus estar"
     ],
     "tags": [
      "duolingo"
     ],
     "entities": [
      "Duolingo"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Anki - Portuguese deck",
     "url": "https://ankiweb.net/decks",
     "title": "Anki review for session {n}: {count}0 cards",
     "summary": "Reviewed {count}0 Portuguese flashcards.\nVerbs of motion keep coming back as lapses.",
     "bullets": [
      "{count}0 cards reviewed",
      "{count} lapses",
      "Added five new words"
     ],
     "tags": [
      "anki",
      "flashcards"
     ],
     "entities": [
      "Anki"
     ]
    },
    {
     "app": "Spotify",
     "window": "Portuguese With Carla - Spotify",
     "title": "Portuguese podcast, episode {n}",
     "summary": "Listened to episode {n} of a slow Portuguese podcast.\nUnderstood most of it without the transcript.",
     "bullets": [
      "Episode {n}",
      "Transcript not needed",
      "Two new phrases noted"
     ],
     "tags": [
      "podcast",
      "listening"
     ],
     "entities": [
      "Spotify"
     ]
    }
   ]
  },
  {
   "id": "rust",
   "when": "leisure",
   "episode": "Learning Rust: {a}",
   "summary": "Learned about {a} in Rust.\nRead the book chapter, did the exercises and wrote a small program.",
   "goals": [
    [
     "goal_learning",
     0.65,
     0.96
    ]
   ],
   "tags": [
    "rust",
    "programming"
   ],
   "entities": [
    "The Rust Programming Language"
   ],
   "subjects": [
    [
     "ownership and borrowing",
     "4",
     "a word counter"
    ],
    [
     "structs and methods",
     "5",
     "a rectangle calculator"
    ],
    [
     "enums and pattern matching",
     "6",
     "a coin sorter"
    ],
    [
     "error handling with Result",
     "9",
     "a config file loader"
    ],
    [
     "generics and traits",
     "10",
     "a generic cache"
    ],
    [
     "lifetimes",
     "10",
     "a text tokenizer"
    ],
    [
     "iterators and closures",
     "13",
     "a log filter"
    ],
    [
     "smart pointers",
     "15",
     "a linked list"
    ],
    [
     "fearless concurrency",
     "16",
     "a parallel file hasher"
    ],
    [
     "async with Tokio",
     "17",
     "an HTTP health checker"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "The Rust Programming Language - Chapter {b}",
     "url": "https://doc.rust-lang.org/book/",
     "title": "Rust book: {a}",
     "summary": "Read chapter {b} of the Rust book, on {a}.\nRe-read the examples that fought the borrow checker.",
     "bullets": [
      "Chapter {b}",
      "Topic: {a}",
      "Examples typed out by hand"
     ],
     "tags": [
      "book"
     ],
     "entities": [
      "The Rust Programming Language"
     ]
    },
    {
     "app": "Terminal",
     "window": "rustlings — watch",
     "title": "Rustlings exercises on {a}",
     "summary": "Worked through the Rustlings exercises on {a}.\n{count} of them needed a hint.",
     "bullets": [
      "Exercises on {a}",
      "{count} hints used",
      "All green at the end"
     ],
     "tags": [
      "rustlings",
      "exercises"
     ],
     "entities": [
      "Rustlings"
     ]
    },
    {
     "app": "Visual Studio Code",
     "window": "main.rs — {c}",
     "title": "Wrote {c} in Rust",
     "summary": "Wrote {c} to practise {a}.\nThe compiler errors were long but pointed at the right line.",
     "bullets": [
      "Project: {c}",
      "Practised {a}",
      "cargo clippy clean"
     ],
     "tags": [
      "project",
      "cargo"
     ],
     "entities": [
      "Cargo"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{a} - Stack Overflow",
     "url": "https://stackoverflow.com/questions/tagged/rust",
     "title": "Stack Overflow answer on {a}",
     "summary": "Read a Stack Overflow answer about {a} that explained what the book skipped.\nBookmarked it.",
     "bullets": [
      "Clear explanation",
      "Matches my compiler error",
      "Bookmarked"
     ],
     "tags": [
      "stack overflow"
     ],
     "entities": [
      "Stack Overflow"
     ]
    }
   ]
  },
  {
   "id": "trip",
   "when": "leisure",
   "episode": "Trip planning: {a}",
   "summary": "Planned {a}.\nCompared travel options, booked a place to stay and wrote the itinerary.",
   "goals": [],
   "tags": [
    "travel",
    "planning"
   ],
   "entities": [
    "{c}"
   ],
   "subjects": [
    [
     "the Lisbon half-marathon weekend",
     "flights and an apartment in Alfama",
     "Lisbon"
    ],
    [
     "a long weekend in Porto",
     "the train and a flat by the river",
     "Porto"
    ],
    [
     "Christmas with the family in Lyon",
     "flights and a rental car",
     "Lyon"
    ],
    [
     "a hiking trip in Madeira",
     "levada walks",
     "Madeira"
    ],
    [
     "a work trip to Berlin",
     "the conference hotel",
     "Berlin"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "{c} - Google Flights",
     "url": "https://www.google.com/travel/flights",
     "title": "Travel options for {a}",
     "summary": "Compared ways to get there for {a}.\nThe Friday evening option is cheapest by ${amount}.",
     "bullets": [
      "Friday evening is cheapest",
      "Saved ${amount}",
      "Price alert set"
     ],
     "tags": [
      "flights"
     ],
     "entities": [
      "Google Flights"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{c} stays - Airbnb",
     "url": "https://www.airbnb.com/s/{c}",
     "title": "Booked a place to stay for {a}",
     "summary": "Booked accommodation for {a}: {b}.\nFree cancellation until a week before.",
     "bullets": [
      "Booked: {b}",
      "Free cancellation",
      "Check-in after 3 pm"
     ],
     "tags": [
      "accommodation"
     ],
     "entities": [
      "Airbnb"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "{c} - Google Maps",
     "url": "https://www.google.com/maps/place/{c}",
     "title": "Saved places in {c} for {a}",
     "summary": "Saved restaurants and sights in {c} to a list for {a}.\nGrouped them by neighbourhood.",
     "bullets": [
      "{count}0 places saved",
      "Grouped by area",
      "Two dinner reservations needed"
     ],
     "tags": [
      "maps"
     ],
     "entities": [
      "Google Maps"
     ]
    },
    {
     "app": "Notion",
     "window": "Itinerary - {c} - Notion",
     "title": "Itinerary for {a}",
     "summary": "Wrote a day-by-day itinerary for {a}.\nLeft the afternoons loose.",
     "bullets": [
      "Day-by-day plan",
      "Loose afternoons",
      "Shared with {person}"
     ],
     "tags": [
      "itinerary"
     ],
     "entities": [
      "Notion"
     ]
    }
   ]
  },
  {
   "id": "budget",
   "when": "leisure",
   "episode": "Budget review: {a}",
   "summary": "Reviewed the budget for {a}.\nCategorised spending, checked savings and cancelled what is unused.",
   "goals": [],
   "tags": [
    "finance",
    "budget"
   ],
   "entities": [
    "YNAB"
   ],
   "subjects": [
    [
     "the first month of the quarter",
     "streaming subscriptions"
    ],
    [
     "the second month of the quarter",
     "a gym day pass habit"
    ],
    [
     "the end of the quarter",
     "travel costs"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "Budget - YNAB",
     "url": "https://app.ynab.com/budget",
     "title": "YNAB budget for {a}",
     "summary": "Went through the YNAB categories for {a}.\nOverspent on eating out by ${amount}.",
     "bullets": [
      "Eating out over by ${amount}",
      "Groceries on target",
      "Moved money from the fun fund"
     ],
     "tags": [
      "ynab"
     ],
     "entities": [
      "YNAB"
     ]
    },
    {
     "app": "Google Sheets",
     "window": "Net worth tracker - Google Sheets",
     "url": "https://docs.google.com/spreadsheets/d/networth",
     "title": "Net worth update for {a}",
     "summary": "Updated the net worth spreadsheet for {a}.\nSavings rate around {percent} percent of what was planned.",
     "bullets": [
      "Balances updated",
      "Savings rate checked",
      "Emergency fund complete"
     ],
     "tags": [
      "spreadsheet",
      "savings"
     ],
     "entities": [
      "Google Sheets"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Transactions - Bank",
     "url": "https://bank.example.com/transactions",
     "title": "Looked into {b} for {a}",
     "summary": "Went through the bank transactions looking at {b}.\nCancelled one that had not been used in two months.",
     "bullets": [
      "Reviewed {b}",
      "One cancelled",
      "Saves about ${amount} a year"
     ],
     "tags": [
      "bank",
      "subscriptions"
     ],
     "entities": [
      "Bank"
     ]
    }
   ]
  },
  {
   "id": "gift",
   "when": "leisure",
   "episode": "Present for {a}",
   "summary": "Looked for a present for {a}'s {b}.\nBrowsed ideas, compared prices and ordered one.",
   "goals": [],
   "tags": [
    "gifts",
    "shopping"
   ],
   "entities": [
    "{a}"
   ],
   "subjects": [
    [
     "Maya",
     "birthday",
     "a handmade mug"
    ],
    [
     "Jonas",
     "housewarming",
     "a cast-iron pan"
    ],
    [
     "Mum",
     "anniversary",
     "a pottery class"
    ],
    [
     "Priya",
     "farewell",
     "a fountain pen"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "{c} - Etsy",
     "url": "https://www.etsy.com/search?q=gift",
     "title": "Gift ideas for {a}: {c}",
     "summary": "Browsed Etsy for a {b} present for {a}.\n{c} stood out.",
     "bullets": [
      "Idea: {c}",
      "Under ${amount}",
      "Ships in a week"
     ],
     "tags": [
      "etsy"
     ],
     "entities": [
      "Etsy"
     ]
    },
    {
     "app": "Notion",
     "window": "Gift ideas - Notion",
     "title": "Updated the gift list for {a}",
     "summary": "Added the {b} ideas for {a} to the gift list.\nCrossed off what they already have.",
     "bullets": [
      "Three ideas added",
      "One crossed off",
      "Budget noted"
     ],
     "tags": [
      "notes"
     ],
     "entities": [
      "Notion"
     ]
    },
    {
     "app": "Mail",
     "window": "Your order has shipped - Mail",
     "title": "Ordered {c} for {a}",
     "summary": "Ordered {c} for {a}'s {b}.\nIt arrives two days before.",
     "bullets": [
      "Order confirmed",
      "Arrives two days early",
      "Gift wrap added"
     ],
     "tags": [
      "order"
     ],
     "entities": [
      "Mail"
     ]
    }
   ]
  },
  {
   "id": "homelab",
   "when": "leisure",
   "episode": "Home server: {a}",
   "summary": "Worked on the home server: {a}.\nRead up, made the change over SSH and checked it held.",
   "goals": [
    [
     "goal_creative_projects",
     0.3,
     0.5
    ],
    [
     "goal_learning",
     0.3,
     0.55
    ]
   ],
   "tags": [
    "homelab",
    "self-hosting"
   ],
   "entities": [
    "Proxmox",
    "{c}"
   ],
   "subjects": [
    [
     "replacing a failing ZFS disk",
     "zpool replace",
     "ZFS"
    ],
    [
     "nightly backups to the NAS",
     "vzdump",
     "Proxmox Backup"
    ],
    [
     "a Jellyfin media server",
     "hardware transcoding",
     "Jellyfin"
    ],
    [
     "Pi-hole for the whole network",
     "DNS blocklists",
     "Pi-hole"
    ],
    [
     "Tailscale for remote access",
     "subnet routing",
     "Tailscale"
    ],
    [
     "a Grafana dashboard for the house",
     "Prometheus exporters",
     "Grafana"
    ],
    [
     "upgrading Proxmox",
     "apt full-upgrade",
     "Proxmox VE"
    ]
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "{c} - r/homelab",
     "url": "https://www.reddit.com/r/homelab/search?q={c}",
     "title": "Read about {a}",
     "summary": "Read a r/homelab thread on {a}.\nThe consensus: {b} and test it before trusting it.",
     "bullets": [
      "Approach: {b}",
      "Test before trusting",
      "One warning about permissions"
     ],
     "tags": [
      "reddit",
      "research"
     ],
     "entities": [
      "Reddit"
     ]
    },
    {
     "app": "Terminal",
     "window": "root@pve: ~ - ssh",
     "title": "Set up {a} over SSH",
     "summary": "Made the change for {a} over SSH on the Proxmox host.\nUsed {b}; it took {minutes} minutes.",
     "bullets": [
      "Tool: {b}",
      "Took {minutes} minutes",
      "No downtime for the family"
     ],
     "tags": [
      "ssh"
     ],
     "entities": [
      "SSH"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Proxmox VE - Datacenter",
     "url": "https://192.168.1.10:8006/",
     "title": "Checked {c} in the Proxmox dashboard",
     "summary": "Checked in the Proxmox dashboard that {a} holds after a reboot.\nEverything came back on its own.",
     "bullets": [
      "Survived a reboot",
      "Resource use normal",
      "Added a note to the wiki"
     ],
     "tags": [
      "dashboard"
     ],
     "entities": [
      "Proxmox"
     ]
    }
   ]
  },
  {
   "id": "news",
   "when": "leisure",
   "episode": "Reading the news, {date}",
   "summary": "Caught up on tech news on {date}.\nSkimmed Hacker News and saved a few long reads.",
   "goals": [],
   "tags": [
    "news",
    "reading"
   ],
   "entities": [
    "Hacker News"
   ],
   "moments": [
    {
     "app": "Google Chrome",
     "window": "Hacker News",
     "url": "https://news.ycombinator.com/",
     "title": "Hacker News front page on {date}",
     "summary": "Skimmed the Hacker News front page on {date}.\nOpened {count} threads, mostly about databases and developer tools.",
     "bullets": [
      "{count} threads opened",
      "A thread about SQLite in production",
      "A Show HN worth trying"
     ],
     "tags": [
      "hacker news"
     ],
     "entities": [
      "Hacker News"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "The Verge",
     "url": "https://www.theverge.com/tech",
     "title": "Tech headlines on {date}",
     "summary": "Read the tech headlines on {date}.\nNothing urgent; one long read saved.",
     "bullets": [
      "Headlines skimmed",
      "One long read saved",
      "Muted a noisy topic"
     ],
     "tags": [
      "tech news"
     ],
     "entities": [
      "The Verge"
     ]
    },
    {
     "app": "Google Chrome",
     "window": "Reading list - Pocket",
     "url": "https://getpocket.com/saves",
     "title": "Reading list on {date}: {count} saved",
     "summary": "Saved {count} articles to Pocket on {date} for the weekend.\nArchived the ones I will never read.",
     "bullets": [
      "{count} articles saved",
      "Old ones archived",
      "Tagged by topic"
     ],
     "tags": [
      "pocket"
     ],
     "entities": [
      "Pocket"
     ]
    }
   ]
  },
  {
   "id": "catchup",
   "when": "start",
   "episode": "Start of the day, {date}",
   "summary": "Started the working day on {date}: inbox, Slack and the team standup.\nPicked the day's priorities.",
   "goals": [],
   "tags": [
    "standup",
    "communication"
   ],
   "entities": [
    "Slack",
    "Acme"
   ],
   "moments": [
    {
     "app": "Mail",
     "window": "Inbox ({count}2) - Mail",
     "title": "Inbox on {date}: {count}2 unread",
     "summary": "Went through the inbox on {date}: {count}2 unread, mostly notifications.\nAnswered two, archived the rest.",
     "bullets": [
      "{count}2 unread",
      "Two replies sent",
      "Inbox zero by 9:30"
     ],
     "tags": [
      "email"
     ],
     "entities": [
      "Mail"
     ]
    },
    {
     "app": "Slack",
     "window": "#team-search - Acme - Slack",
     "title": "Slack catch-up on {date}",
     "summary": "Caught up on the team channel from {day} morning.\n{person} asked for a review; a deploy is planned for the afternoon.",
     "bullets": [
      "Review request from {person}",
      "Afternoon deploy planned",
      "Reacted to the release notes"
     ],
     "tags": [
      "slack"
     ],
     "entities": [
      "Slack"
     ]
    },
    {
     "app": "Zoom",
     "window": "Daily standup - Zoom",
     "title": "Standup on {date}",
     "summary": "Daily standup on {date}: yesterday's progress, today's plan, one blocker.\n{person} is blocked on an API key; offered to help after lunch.",
     "bullets": [
      "Fifteen minutes",
      "One blocker: an API key",
      "Help offered to {person}"
     ],
     "tags": [
      "standup",
      "meeting"
     ],
     "entities": [
      "Zoom"
     ]
    },
    {
     "app": "Calendar",
     "window": "Calendar - {day}",
     "title": "Plan for {date}",
     "summary": "Looked at the calendar for {date} and put the day's top three tasks in order.\n{count} meetings, one long focus block.",
     "bullets": [
      "{count} meetings",
      "Focus block before lunch",
      "Top three tasks written down"
     ],
     "tags": [
      "calendar",
      "planning"
     ],
     "entities": [
      "Google Calendar"
     ]
    }
   ]
  }
 ],
 "people": [
  "Maya",
  "Jonas",
  "Priya",
  "Leo",
  "Amara",
  "Chen",
  "Sofia",
  "Omar",
  "Hannah",
  "Mateo"
 ]
})json";
    return kCatalogue;
}

}  // namespace memoryd
