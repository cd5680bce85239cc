/*
 * Defines the judged queries and the store they are judged against. The store is filled with the
 * generated demo data followed by a few hand-written recorded screens, and its snapshots are read
 * back in row order so that a search hit's row leads to its snapshot. Grading first applies the
 * query's time window, then compares the snapshot and its episode with each answer pattern and
 * keeps the best grade. Queries and store are each built once, on first use. The answers name
 * episodes by parts of their titles, so the queries and the data have to change together.
 */
#include "judged_set.hpp"

#include <cstdlib>
#include <ctime>

#include "demo/demo_data.hpp"
#include "engine/text.hpp"

namespace memoryd::judged {
namespace {

// Local (here: UTC) midnight of the day `days` from kNow's.
Millis midnight(int days) {
    // The integer division drops the time of day, so midnight(0) is the start of kNow's own day
    // and midnight(-2) that of the Monday before it.
    return (kNow / kMillisPerDay + days) * kMillisPerDay;
}

std::function<bool(Millis)> between(Millis from, Millis to) {
    // The end is excluded, so neighbouring windows share no instant. The bounds are captured by
    // value because the function outlives this call.
    return [=](Millis at) { return at >= from && at < to; };
}

// kNow is a Wednesday: Monday is two days back, last week ran from Monday the 8th to Sunday
// the 14th, November was the month before.
const Millis kNovemberFirst = 1761955200000;  // 2025-11-01T00:00Z
const Millis kDecemberFirst = 1764547200000;  // 2025-12-01T00:00Z

// An answer lists its patterns in the order episode, title, text and app, then its grade; {}
// leaves a pattern open. After the answers come an optional time window and the flag that holds
// the query out of the fit.
std::vector<JudgedQuery> build() {
    std::vector<JudgedQuery> q;
    const auto add = [&](JudgedQuery query) { q.push_back(std::move(query)); };

    // People.
    add({"meeting with Priya",
         "person",
         {{"Career chat with Priya", "Video call", {}, {}, 2},
          {"Career chat with Priya", {}, {}, {}, 1},
          {"Promotion packet", "Asked Priya", {}, {}, 1},
          {"Start of the day", "Standup on", "Priya", {}, 1},
          {{}, {}, "Priya", "Zoom", 1}}});
    add({"gift for mum", "person", {{"Present for Mum"}}});
    // The order of the answers does not matter, since the best matching grade wins.
    add({"Leo's first on-call week",
         "person",
         {{"Mentoring Leo on his first on-call"}, {"Mentoring Leo", {}, {}, {}, 1}}});
    add({"career chat with Hannah", "person", {{"Career chat with Hannah"}}, {}, true});
    add({"housewarming present for Jonas", "person", {{"Present for Jonas"}}});
    add({"Nina's first code review",
         "person",
         {{"Mentoring Nina on her first code review"}, {"Mentoring", {}, "Nina", {}, 1}},
         {},
         true});

    // Places.
    add({"flight to Lisbon",
         "place",
         {{"Trip planning: the Lisbon", "Travel options"},
          {"Trip planning: the Lisbon", {}, {}, {}, 1}}});
    add({"weekend in Porto",
         "place",
         {{"Trip planning: a long weekend in Porto"}, {"in Porto", {}, {}, {}, 1}}});
    add({"Sintra photos", "place", {{"Photo editing: the Sintra"}}, {}, true});
    add({"hiking in Madeira", "place", {{"Trip planning: a hiking trip in Madeira"}}});
    add({"itinerary for the Berlin work trip",
         "place",
         {{"Trip planning: a work trip to Berlin", "Itinerary"},
          {"Trip planning: a work trip to Berlin", {}, {}, {}, 1}}});
    add({"christmas in lyon", "place", {{"Christmas with the family in Lyon"}}, {}, true});

    // Apps.
    add({"ableton drum pattern",
         "app",
         {{"Track in Ableton", "Drum pattern"}, {"Track in Ableton", {}, {}, {}, 1}}});
    // The app narrows the first answer to moments in Lightroom itself; the rest of the photo
    // editing episodes still earn 1.
    add({"lightroom",
         "app",
         {{"Photo editing", {}, {}, "Lightroom"}, {"Photo editing", {}, {}, {}, 1}}});
    add({"proxmox backups",
         "app",
         {{"Home server: nightly backups"}, {"Home server", "Proxmox dashboard", {}, {}, 1}},
         {},
         true});
    add({"duolingo", "app", {{"Portuguese practice"}}});
    add({"figma poster layout",
         "app",
         {{"Poster design", "Layout drafts"}, {"Poster design", {}, {}, {}, 1}}});
    add({"ynab budget", "app", {{"Budget review"}}, {}, true});

    // Errors and faults.
    add({"why was the login broken",
         "error",
         {{"Incident: login failures for SSO users"},
          {"SSO logins looping", {}, {}, {}, 1},
          {"the e2e login test", {}, {}, {}, 1}}});
    // The same incident counts fully only where its summary, bullets or entities mention the
    // certificate, and 1 elsewhere.
    add({"expired certificate",
         "error",
         {{"Incident: login failures for SSO users", {}, "certificate"},
          {"Incident: login failures for SSO users", {}, {}, {}, 1},
          {"Incident: TLS errors", {}, {}, {}, 1},
          {"Incident: push notifications", {}, {}, {}, 1}}});
    add({"memory leak",
         "error",
         {{"Incident: a memory leak"}, {"Performance: memory growth", {}, {}, {}, 1}},
         {},
         true});
    // The answer is worded unlike the query. Patterns are matched against the stored moment, never
    // against the query text.
    add({"out of memory in the build", "error", {{"Flaky CI: out-of-memory kills"}}});
    add({"webhook signatures failing",
         "error",
         {{"Support escalation: webhook signatures"}, {"Incident: webhooks", {}, {}, {}, 1}}});
    add({"kafka disk full", "error", {{"Incident: disk filling up on the Kafka"}}, {}, true});
    add({"checkout latency",
         "error",
         {{"Incident: checkout latency"}, {"checkout reliability", {}, {}, {}, 1}}});
    add({"test that fails on mondays", "error", {{"Flaky CI: a test that only fails on Mondays"}}});

    // Paraphrases: the words of the question, not of the moment.
    add({"pasta recipe",
         "paraphrase",
         {{"Meal prep: high-protein pasta", "Recipe"},
          {"Meal prep: high-protein pasta", {}, {}, {}, 1}}});
    // The training pattern does not reach the trip of the same name, because "Half-marathon
    // training" is not part of that title; the trip has its own, weaker entry.
    add({"half marathon training plan",
         "paraphrase",
         {{"Half-marathon training"}, {"Trip planning: the Lisbon half-marathon", {}, {}, {}, 1}}});
    add({"what did I read about consensus",
         "paraphrase",
         {{"Designing Data-Intensive Applications: consistency and consensus"}}});
    add({"saying no to scope creep", "paraphrase", {{"Mentoring Amara on saying no"}}, {}, true});
    add({"vegetarian curry", "paraphrase", {{"Meal prep: coconut lentil curry"}}});
    add({"getting promoted to staff engineer", "paraphrase", {{"Promotion packet"}}});
    add({"practising for system design interviews",
         "paraphrase",
         {{"System design practice"}},
         {},
         true});
    add({"javascript bundle too big", "paraphrase", {{"Performance: a 4 MB JavaScript bundle"}}});
    add({"notes on replication lag",
         "paraphrase",
         {{"Designing Data-Intensive Applications: replication"}, {"Design doc: a read replica"}}});

    // Typos.
    add({"lisbon flihgts",
         "typo",
         {{"Trip planning: the Lisbon", "Travel options"},
          {"Trip planning: the Lisbon", {}, {}, {}, 1}}});
    add({"shakshuka recipie", "typo", {{"Meal prep: chickpea shakshuka"}}});
    add({"replicaton lag",
         "typo",
         {{"Designing Data-Intensive Applications: replication"}, {"Design doc: a read replica"}},
         {},
         true});
    add({"duolingo portugese", "typo", {{"Portuguese practice"}}});
    add({"zfs disk replacment", "typo", {{"Home server: replacing a failing ZFS disk"}}, {}, true});

    // Topics the store does not hold: nothing may read as relevant.
    for (const char* absent :
         {"salary negotiation", "knitting pattern", "guitar lessons", "dentist appointment",
          "wedding venue", "football tickets", "car insurance renewal", "yoga class schedule",
          "mortgage rates", "passport renewal"}) {
        // Each add grows the list by one, so the parity alternates and five of the ten are held
        // out. Adding or removing a single query above this loop swaps the two halves. With no
        // answers, every hit is graded 0.
        add({absent, "absent", {}, {}, q.size() % 2 == 1});
    }

    // Time and app words narrow the search.
    add({"runs last week",
         "time",
         {{"Half-marathon training"}},
         between(midnight(-9), midnight(-2))});
    // From Tuesday's midnight up to, but not including, Wednesday's. A design doc from any other
    // day is graded 0, however well it matches.
    add({"design doc yesterday", "time", {{"Design doc"}}, between(midnight(-1), midnight(0))});
    // The window ends at noon and applies to both answers, so a standup from an earlier day does
    // not even earn the 1.
    add({"standup this morning",
         "time",
         {{"Start of the day", "Standup"}, {"Start of the day", {}, {}, {}, 1}},
         between(midnight(0), midnight(0) + 12 * kMillisPerHour)});
    // Means the Monday two days before kNow alone, not Mondays in general.
    add({"music on monday",
         "time",
         {{"Track in Ableton"}},
         between(midnight(-2), midnight(-1)),
         true});
    // The first of December serves as the excluded end, which keeps the last day of November in
    // whole.
    add({"gym in november", "time", {{"Gym session"}}, between(kNovemberFirst, kDecemberFirst)});
    // There is no time window here; the app word does the narrowing. The same release notes read
    // in another app are graded 0.
    add({"release notes in Slack",
         "time",
         {{"Code review", {}, "release note", "Slack"},
          {"Start of the day", {}, "release notes", "Slack"}}});
    add({"rust in the terminal", "time", {{"Learning Rust", {}, {}, "Terminal"}}, {}, true});
    add({"zoom call with Hannah",
         "time",
         {{"Career chat with Hannah", {}, {}, "Zoom"},
          {"Career chat with Hannah", {}, {}, {}, 1}}});

    // Recorded screens: OCR text.
    add({"hetzner invoice", "ocr", {{"Recorded: Hetzner invoice"}}});
    // The answers of this group name episodes defined in scenes() below. Renaming a scene there
    // without changing its query would leave the query with nothing to match.
    add({"KeyError customer_id in the worker", "ocr", {{"Recorded: worker traceback"}}});
    add({"wifi password for the new office", "ocr", {{"Recorded: office wifi thread"}}, {}, true});
    // Only the second capture of this scene shows 144 Hz, the first still 60. The answer names
    // just the episode, so both captures count alike.
    add({"display refresh rate 144 Hz", "ocr", {{"Recorded: display settings"}}});
    return q;
}

bool holds(std::string_view haystack, std::string_view needle) {
    // An empty needle matches everything, which is how a pattern left as {} places no condition.
    // Otherwise it is a substring search that ignores ASCII case.
    return needle.empty() || ascii_lower(haystack).find(ascii_lower(needle)) != std::string::npos;
}

// True when every pattern of the answer fits. The raw `text` of the snapshot is not consulted: a
// text pattern is looked for in the summary, bullets and entities only.
bool meets(const Answer& answer, const Snapshot& s, const Episode* episode) {
    std::string text = s.summary;
    for (const auto* list : {&s.bullets, &s.entities}) {
        for (const auto& item : *list) {
            // The newline keeps a pattern from matching across the end of one item and the start
            // of the next.
            text += '\n' + item;
        }
    }
    // A snapshot whose episode is unknown fails even if the answer leaves the episode open. Unlike
    // the other patterns, the app must match as a whole: "Term" would not accept "Terminal".
    return episode != nullptr && holds(episode->title, answer.episode) &&
           holds(s.title, answer.title) && holds(text, answer.text) &&
           (answer.app.empty() || ascii_lower(s.app) == ascii_lower(answer.app));
}

// One recorded screen session: it becomes one episode, and each capture one snapshot of it. The
// pointers refer to string literals, so nothing has to be freed.
struct Scene {
    const char* episode;
    const char* app;
    const char* window;
    std::vector<const char*> captures;  // OCR text of each capture, in order
};

// What a recorder reads off the screen: the menu bar and the window's chrome on every capture,
// words broken at line ends, a misread letter here and there.
const std::vector<Scene>& scenes() {
    // The first two lines of every capture are left out of its summary, so a new capture should
    // open with two lines of menu, navigation or the like. Broken words such as "de-\nbit" and the
    // misread "Inv0ice" are deliberate test input and must not be tidied up.
    static const std::vector<Scene> kScenes = {
        {"Recorded: Hetzner invoice",
         "Firefox",
         "Invoice R0048213 - Hetzner Accounts — Mozilla Firefox",
         {"File Edit View History Bookmarks Tools Help\nHetzner Accounts  Overview  Invoices  "
          "Support  Logout\nInvoice R0048213\nInvoice date 03.12.2025\nCloud Server CX22 "
          "nbg1  4,51 EUR\nPrimary IPv4  0,50 EUR\nTotal  5,95 EUR\nDownload PDF",
          "File Edit View History Bookmarks Tools Help\nHetzner Accounts  Overview  Invoices  "
          "Support  Logout\nInv0ice R0048213 paid by SEPA direct de-\nbit on 05.12.2025\n"
          "Payment method  Bank account DE89 ....\nBack to invoices"}},
        {"Recorded: worker traceback",
         "Terminal",
         "deploy@worker-2: ~/app — journalctl",
         {"File Edit View Search Terminal Help\ndeploy@worker-2:~/app$ journalctl -u "
          "billing-worker -n 40\nDec 16 09:12:44 worker-2 python[1422]: Traceback (most recent "
          "call last):\n  File \"/srv/app/worker.py\", line 88, in process_event\n    "
          "customer = event[\"customer_id\"]\nKeyError: 'customer_id'",
          "File Edit View Search Terminal Help\ndeploy@worker-2:~/app$ grep -c KeyError "
          "/var/log/billing-worker.log\n214\ndeploy@worker-2:~/app$ git log -1 --onel-\nine\n"
          "a41f9c2 Read customer id from the nested payload"}},
        {"Recorded: office wifi thread",
         "Slack",
         "general (Channel) - Acme - Slack",
         {"File Edit View Go Window Help\nAcme  Home  DMs  Activity  More\n# general\nJump "
          "to...\nMaya  10:42 AM\ndoes anyone have the wifi pass-\nword for the new office on "
          "the 3rd floor?\nJonas  10:44 AM\nit is on the whiteboard next to the kitchen, "
          "network Acme-Guest",
          "File Edit View Go Window Help\nAcme  Home  DMs  Activity  More\n# general\nMaya  "
          "10:45 AM\nthanks! connected\n3 replies  Last reply today at 10:51 AM"}},
        {"Recorded: display settings",
         "Settings",
         "Settings — Displays",
         {"Settings\nQ Search\nWi-Fi  Network  Bluetooth  Displays  Sound  Power\nDisplays\n"
          "DELL U2723QE\nResolution  2560 x 1440 (16:9)\nRefresh Rate  60.00 Hz\nScale  100 %  "
          "125 %  150 %\nNight Light",
          "Settings\nQ Search\nWi-Fi  Network  Bluetooth  Displays  Sound  Power\nDisplays\n"
          "Refresh Rate  144.00 Hz\nKeep Changes?  Revert  Keep Changes\nSettings will be "
          "reverted in 14 seconds"}},
    };
    return kScenes;
}

// The lines of a screen's text after its menu and navigation lines: what a summary of it says.
std::string informative_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // For the last line find gives npos, and the minimum turns that into the end of the text.
        // A trailing newline adds no empty line, and an empty text has no lines at all.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::string summary;
    // Takes the third to fifth line. For the first invoice capture these are the invoice number,
    // its date and the cloud server; the total comes later and is found only in the full text. A
    // capture of two lines or fewer gets an empty summary.
    for (std::size_t i = 2; i < lines.size() && i < 5; ++i) {
        summary += (summary.empty() ? "" : "\n") + std::string(lines[i]);
    }
    return summary;
}

}  // namespace

const std::vector<JudgedQuery>& judged_queries() {
    // Callers may keep pointers into this vector, as it lives until the program ends and is never
    // changed.
    static const std::vector<JudgedQuery> kQueries = build();
    return kQueries;
}

Dataset ocr_fixture(Millis now) {
    Dataset data;
    // Runs on across the scenes, so snapshot ids stay unique: with two captures per scene, the
    // third scene gets rec_5 and rec_6.
    std::size_t number = 0;
    for (std::size_t e = 0; e < scenes().size(); ++e) {
        const Scene& scene = scenes()[e];
        const std::string episode_id = "rec_ep_" + std::to_string(e + 1);
        data.episodes.push_back({episode_id, scene.episode, "", scene.app});
        // A day apart, in the afternoons of the last days.
        Millis at = now - static_cast<Millis>(e + 1) * kMillisPerDay - 3 * kMillisPerHour;
        for (const char* capture : scene.captures) {
            Snapshot s;
            s.id = "rec_" + std::to_string(++number);
            s.memory_id = "rec_mem_" + std::to_string(number);
            s.episode_id = episode_id;
            s.captured_at = at;
            s.app = scene.app;
            // The full window title is kept here, while the snapshot's title ends before the first
            // " — ": "Settings — Displays" becomes "Settings". Titles without that dash, like the
            // Slack one, stay whole because find then gives npos.
            s.window_title = scene.window;
            // As the recorder keeps a moment: the window's title, every word read in `text`,
            // and a few informative lines of it as the summary.
            s.title = std::string(scene.window).substr(0, std::string(scene.window).find(" — "));
            s.text = capture;
            s.summary = informative_lines(capture);
            data.snapshots.push_back(std::move(s));
            // Captures of one scene lie two minutes apart. The first scene starts one day and
            // three hours before `now`, the second two days and three hours.
            at += 2 * kMillisPerMinute;
        }
    }
    return data;
}

// Rows count from 1, so row 1 is snapshots[0]. This holds because judged_demo() reads the rows
// back in ascending order. Row 0 turns into a huge index and makes the checked access throw, as
// does a row past the end.
const StoredSnapshot& JudgedDemo::at(std::int64_t row) const {
    return snapshots.at(static_cast<std::size_t>(row - 1));
}

// The result points into `episodes` and is valid as long as that vector is left alone; null means
// that no episode has the snapshot's id.
const Episode* JudgedDemo::episode_of(const Snapshot& s) const {
    for (const auto& e : episodes) {
        if (e.id == s.episode_id) {
            return &e;
        }
    }
    return nullptr;
}

int JudgedDemo::grade(const JudgedQuery& query, const Snapshot& s) const {
    // The time window comes first and is absolute: outside it the grade is 0 whatever the patterns
    // say. A query without a window skips this test.
    if (query.when && !query.when(s.captured_at)) {
        return 0;
    }
    const Episode* episode = episode_of(s);
    int best = 0;
    for (const auto& answer : query.answers) {
        // Answers that could not raise the grade are not compared. Without any answers the result
        // stays 0.
        if (answer.grade > best && meets(answer, s, episode)) {
            best = answer.grade;
        }
    }
    return best;
}

JudgedDemo& judged_demo() {
    // The lambda runs once, on the first call, and every later caller shares the result.
    static JudgedDemo demo = [] {
        // Time words are read in the machine's zone; the judgments are written for UTC.
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the new zone. It has to happen before the first search, or
        // words like "yesterday" would cover other hours than the UTC windows above. The setting
        // holds for the whole process.
        tzset();
        JudgedDemo d;
        d.store = Store::open(":memory:");
        Dataset data = make_demo_dataset({.now = kNow, .screenshots = false});
        Dataset recorded = ocr_fixture(kNow);
        // The recorded screens go behind the demo data, so their rows follow all demo rows.
        for (auto& e : recorded.episodes) {
            data.episodes.push_back(std::move(e));
        }
        for (auto& s : recorded.snapshots) {
            data.snapshots.push_back(std::move(s));
        }
        // Grading looks episodes up in this copy, so it must be taken after the recorded ones have
        // been appended.
        d.episodes = data.episodes;
        d.store->add(data);
        std::vector<std::int64_t> rows;
        // The store is new and in memory, and its rows are taken to be numbered from 1 in the
        // order of insertion. Asking for 1 to n in sequence gives at() the order it relies on.
        for (std::size_t i = 1; i <= data.snapshots.size(); ++i) {
            rows.push_back(static_cast<std::int64_t>(i));
        }
        d.snapshots = d.store->snapshots(rows);
        // The engine is built on the store behind the pointer, not on `d`, so returning `d` does
        // not move the store away from under it.
        d.engine = std::make_unique<SearchEngine>(*d.store);
        return d;
    }();
    return demo;
}

}  // namespace memoryd::judged
