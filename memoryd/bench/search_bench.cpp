// `make bench`: memoryd at a recorder's density, 100 000 and 1 000 000 moments (a year). For each
// size: what loading the store and its indexes costs, bytes per moment, start-up of the
// existing store, resident memory, latency of every endpoint the interface uses over loopback
// HTTP against the real memoryd process (each request beside a /health request as its floor),
// the vector index's recall against the exact scan, and searches while freed space is given
// back. The sizes stand side by side at the end, the year's aims beside them.
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <httplib.h>

#include "bulk_store.hpp"
#include "demo/demo_data.hpp"
#include "engine/search.hpp"
#include "engine/store.hpp"
#include "engine/text.hpp"
#include "figures.hpp"
#include "http/listener.hpp"
#include "http/server.hpp"
#include "integration/service_fixture.hpp"
#include "judged/metrics.hpp"
#include "recall.hpp"

namespace {

using namespace memoryd::bench;
namespace fs = std::filesystem;

constexpr std::size_t kDefaultSnapshots = 100'000;
// With one percent removed in vacuum_figures(), this lower bound still leaves 10 moments to prune.
constexpr std::size_t kMinSnapshots = 1'000;
constexpr std::size_t kMaxSnapshots = 5'000'000;
// Counted in /search requests of the timed loop in measure(), not in requests of every sort;
// resident memory is read once this many have been sent.
constexpr std::size_t kSearchesBeforeMemory = 1'000;

// kind is the key under which times are grouped, and its first character matters: measure() treats
// a kind starting with "/" as an endpoint's name and any other as a sort of /search. path goes out
// unchanged, so it must already be URL-encoded.
struct Query {
    std::string kind;
    std::string path;
};

// Builds 24 searches: 14 keyword, 3 without a keyword match, 4 for goals and 3 dated. In the paths
// "+" stands for a space and %3A for a colon. The dated window ends at now and begins 30 days
// earlier; measure() passes the same now that it gave load_bulk().
std::vector<Query> queries(memoryd::Millis now) {
    std::vector<Query> out;
    // What the search bar sends: q, k 30, types snapshot.
    for (const char* q : {"kubernetes", "marathon+training", "lisbon+flights", "rust+lifetimes",
                          "poster+design+figma", "promotion+packet", "coconut+lentil+curry",
                          "replication+lag", "grocery+order", "sqlite", "interview+practice",
                          "what+did+I+read+about+consensus", "coffee+chat", "the"}) {
        out.push_back({"keyword", std::string("/search?q=") + q + "&k=30&types=snapshot"});
    }
    // Words no snapshot holds: the vector match alone.
    for (const char* q : {"kubernets", "pottry+clas", "zzyzx"}) {
        out.push_back({"no keyword match", std::string("/search?q=") + q + "&k=30&types=snapshot"});
    }
    // The timeline's priority searches.
    for (const char* goal :
         {"goal_health_fitness", "goal_career_growth", "goal_creative_projects", "goal_learning"}) {
        out.push_back({"goal:", std::string("/search?q=goal%3A") + goal + "&k=30&types=snapshot"});
    }
    // Dated searches.
    const std::string month = "&start=" + std::to_string(now - 30 * memoryd::kMillisPerDay) +
                              "&end=" + std::to_string(now);
    for (const char* q : {"training", "review", "lisbon"}) {
        out.push_back(
            {"last 30 days", std::string("/search?q=") + q + "&k=30&types=snapshot" + month});
    }
    return out;
}

// ms holds the times of successful requests alone and failures counts the rest, so a throughput of
// ms.size() / seconds leaves failed requests out. seconds is wall time, not a sum over clients.
struct Load {
    std::vector<double> ms;
    std::size_t failures = 0;
    double seconds = 0;
};

// `clients` kept-alive connections asking `paths` in turn for `duration`, all at once.
Load run_load(int port, int clients, const std::vector<std::string>& paths,
              std::chrono::milliseconds duration) {
    // One slot per client, sized before a thread starts: the vector does not grow afterwards, so
    // the references the threads take stay valid. As each thread writes its own slot and the merge
    // waits for the joins, no lock is needed.
    std::vector<Load> parts(static_cast<std::size_t>(clients));
    std::vector<std::thread> threads;
    const auto start = Clock::now();
    const auto end = start + duration;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            client.set_read_timeout(30);
            Load& mine = parts[static_cast<std::size_t>(c)];
            // Clients start 7 paths apart so that they do not ask for the same path in step. With
            // the 24 searches client 1 begins at 7, client 3 at 21 and client 4 at 28 % 24 = 4; 7
            // and 24 share no factor, so the first 24 clients begin at different paths. The clock
            // is checked before a request, so the last one may end after the deadline.
            for (std::size_t i = static_cast<std::size_t>(c) * 7; Clock::now() < end; ++i) {
                const auto t = Clock::now();
                const auto result = client.Get(paths[i % paths.size()]);
                if (!result || result->status != 200) {
                    ++mine.failures;
                    continue;
                }
                mine.ms.push_back(ms_since(t));
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    Load all;
    // Taken after the joins, so requests that ran past the deadline are covered by the time they
    // are divided by.
    all.seconds = ms_since(start) / 1000;
    for (const auto& part : parts) {
        all.ms.insert(all.ms.end(), part.ms.begin(), part.ms.end());
        all.failures += part.failures;
    }
    return all;
}

// /search at 1, 8 and 32 clients, each level beside /health on the same server as its floor,
// the two alternating in short rounds so that both meet the same machine.
std::size_t concurrency_table(int port, const std::vector<Query>& mix) {
    std::vector<std::string> searches;
    for (const auto& q : mix) {
        searches.push_back(q.path);
    }
    std::vector<std::string> health = {"/health"};
    constexpr int kLoadRounds = 3;
    constexpr auto kPhase = std::chrono::milliseconds(700);
    std::printf(
        "\n/search beside /health with kept-alive clients, %d interleaved rounds of %lld ms\n\n",
        kLoadRounds, static_cast<long long>(kPhase.count()));
    std::printf("| %7s | %-8s | %8s | %9s | %9s | %9s | %9s |\n", "clients", "path", "req/s",
                "median ms", "p99 ms", "max ms", "p99 / 1");
    std::printf(
        "|---------|----------|----------|-----------|-----------|-----------|-----------|\n");
    std::size_t failures = 0;
    double single_search_p99 = 0;
    double single_health_p99 = 0;
    // One client must come first: that level fills in the single-client p99s by which the later
    // levels are divided. Each level takes at least 2 x 3 x 0.7 = 4.2 s.
    for (const int clients : {1, 8, 32}) {
        Load search_load;
        Load health_load;
        for (int round = 0; round < kLoadRounds; ++round) {
            for (const auto& [load, paths] :
                 {std::pair{&health_load, &health}, std::pair{&search_load, &searches}}) {
                const Load part = run_load(port, clients, *paths, kPhase);
                // Rounds are pooled before percentiles are taken, so the p99 is that of the whole
                // sample and not a mean of three p99s. The seconds can be added because the phases
                // run one after another.
                load->ms.insert(load->ms.end(), part.ms.begin(), part.ms.end());
                load->failures += part.failures;
                load->seconds += part.seconds;
            }
        }
        for (const auto& [name, load, single] :
             {std::tuple{"/health", &health_load, &single_health_p99},
              std::tuple{"/search", &search_load, &single_search_p99}}) {
            failures += load->failures;
            // Without a successful request there is no largest time to dereference for the row
            // below, so the row is left out; its failures have already been added.
            if (load->ms.empty()) {
                continue;
            }
            const double p99 = percentile(load->ms, 0.99);
            if (clients == 1) {
                *single = p99;
            }
            std::printf("| %7d | %-8s | %8.0f | %9.2f | %9.2f | %9.2f | %8.2fx |\n", clients, name,
                        double(load->ms.size()) / load->seconds, percentile(load->ms, 0.5), p99,
                        *std::max_element(load->ms.begin(), load->ms.end()), p99 / *single);
        }
        std::printf("| %7d | %-8s | %8s | %9s | %9.2fx | %9s | %9s |\n", clients, "ratio", "", "",
                    percentile(search_load.ms, 0.99) / percentile(health_load.ms, 0.99), "", "");
    }
    std::printf(
        "\n\"p99 / 1\": the p99 against the same path's p99 with one client; \"ratio\": the "
        "/search p99 over the /health p99 at that level.\n");
    return failures;
}

// The ranking's quality on the judged set, held-out queries apart.
void print_quality() {
    using namespace memoryd::judged;
    // These figures come from the judged set alone and do not depend on the sizes given on the
    // command line, so one call from main() is enough.
    JudgedDemo& demo = judged_demo();
    std::printf("ranking quality on the judged demo set\n");
    for (const auto& [name, part] : {std::pair{"all", Part::all}, std::pair{"fitted", Part::fitted},
                                     std::pair{"held out", Part::held_out}}) {
        std::printf("  search, %-8s  %s\n", name, describe(search_figures(demo, part)).c_str());
    }
    std::printf("  %s\n\n", describe(similar_figures(demo)).c_str());
}

// Resident memory of a process in MiB: all of it, and the part that is file pages.
struct Resident {
    double total = 0;
    double file = 0;
};

// Reads the status file word by word and takes the number after each of the two keys. The kernel
// gives it in kB, so 204800 becomes 200 MiB. If the process is gone the file does not open and
// both fields stay 0.
Resident resident_of(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    Resident r;
    std::string key;
    double kib = 0;
    std::string unit;
    while (status >> key) {
        if (key == "VmRSS:" || key == "RssFile:") {
            status >> kib >> unit;
            (key == "VmRSS:" ? r.total : r.file) = kib / 1024;
        }
    }
    return r;
}

// /health beside 990 clients that each ask for the largest range answer and read none of
// it, against /health alone in the same run, in interleaved rounds; and the memory the
// waiting answers hold (the server's resident memory).
std::size_t slow_readers(int port, pid_t server) {
    constexpr int kSlow = 990;
    httplib::Client probe("127.0.0.1", port);
    // The time is recorded whether or not the request succeeded, unlike in run_load() and
    // timed_round(). This keeps both lists non-empty for the max_element calls below, and a probe
    // that times out shows up as a long wait.
    const auto health_ms = [&](std::vector<double>& into) {
        const auto t = Clock::now();
        const auto result = probe.Get("/health");
        into.push_back(ms_since(t));
        return result && result->status == 200;
    };
    std::size_t failures = 0;
    std::vector<double> alone;
    std::vector<double> beside;
    const double rss_before = resident_of(server).total;
    double rss_peak = rss_before;
    const std::string request =
        "GET /snapshots/range?k=1000&include_image=1 HTTP/1.1\r\nHost: "
        "127.0.0.1:" +
        std::to_string(port) + "\r\n\r\n";
    // Each round takes 10 probes alone, then opens the slow connections and takes 30 beside them,
    // giving 30 and 90 times in all. The order matters: the first ten must run while no slow
    // connection is open.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) {
            failures += health_ms(alone) ? 0 : 1;
        }
        std::vector<int> slow;
        for (int i = 0; i < kSlow; ++i) {
            // Raw sockets are used because the request has to be written without its answer being
            // read, whereas an HTTP client would read it. MSG_NOSIGNAL turns a send to a closed
            // connection into an error return, where SIGPIPE would by default end the benchmark.
            const int fd = memoryd::connect_to_loopback(port);
            if (fd >= 0) {
                ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
                slow.push_back(fd);
            }
        }
        for (int i = 0; i < 30; ++i) {
            failures += health_ms(beside) ? 0 : 1;
            rss_peak = std::max(rss_peak, resident_of(server).total);
            // The pauses spread the round's 30 memory readings over at least 0.6 s, so the peak is
            // sampled while the answers build up.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (const int fd : slow) {
            close(fd);
        }
        // Gives the server time to notice the closed connections before the next round's probes
        // alone.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    std::printf("\n/health beside %d slow readers of /snapshots/range?k=1000&include_image=1\n\n",
                kSlow);
    std::printf("| %-18s | %8s | %9s | %9s | %9s |\n", "/health", "requests", "median ms", "p99 ms",
                "max ms");
    for (const auto& [name, ms] : {std::pair{"alone", &alone}, std::pair{"beside", &beside}}) {
        std::printf("| %-18s | %8zu | %9.2f | %9.2f | %9.2f |\n", name, ms->size(),
                    percentile(*ms, 0.5), percentile(*ms, 0.99),
                    *std::max_element(ms->begin(), ms->end()));
    }
    // The target is judged by the slowest single probe, not by a percentile: one of the 90 at 100
    // ms or more prints MISSED. The verdict does not enter the return value, which counts failed
    // probes.
    const double worst = *std::max_element(beside.begin(), beside.end());
    std::printf("\np99 beside / alone: %.2fx; worst %.1f ms against a target of 100 ms: %s\n",
                percentile(beside, 0.99) / percentile(alone, 0.99), worst,
                worst < 100 ? "met" : "MISSED");
    std::printf("resident memory: %.0f MB before, %.0f MB at most beside them, %.0f MB after\n",
                rss_before, rss_peak, resident_of(server).total);
    return failures;
}

using memoryd::testing_support::RunningService;

// ms receives the time the RunningService constructor takes, so the start-up figures mean whatever
// that constructor waits for. The caller owns the returned service.
std::unique_ptr<RunningService> start_service(const std::string& db, double& ms) {
    const auto started = Clock::now();
    auto service = std::make_unique<RunningService>(std::vector<std::string>{"--db", db});
    ms = ms_since(started);
    return service;
}

// Requests `paths` in turn, each followed by /health as its floor; their times by kind.
struct Timed {
    std::map<std::string, std::vector<double>> by_kind;
    std::vector<double> health;
    std::size_t failures = 0;
};

// Sends two requests per path over the same client, the path and then /health, so that both meet
// the same state of the machine. Results are appended to out, which lets callers pool several
// rounds; a failed request adds to failures and leaves no time. When all succeed, one round of the
// 24 searches adds 24 times by kind and 24 to health.
void timed_round(httplib::Client& client, const std::vector<Query>& paths, Timed& out) {
    for (const auto& q : paths) {
        for (const bool floor : {false, true}) {
            const auto started = Clock::now();
            const auto result = client.Get(floor ? "/health" : q.path);
            const double ms = ms_since(started);
            if (!result || result->status != 200) {
                ++out.failures;
                continue;
            }
            (floor ? out.health : out.by_kind[q.kind]).push_back(ms);
        }
    }
}

// Gives six queries, 7 and 30 days with k 10, 100 and 1000 each. The kind spells out both values
// because print_aims() looks rows up by that text, for example "/snapshots/range 7 days, k 10
// median ms".
std::vector<Query> range_queries(memoryd::Millis now) {
    std::vector<Query> out;
    for (const int days : {7, 30}) {
        for (const int k : {10, 100, 1000}) {
            const std::string window =
                "start_date=" + std::to_string(now - days * memoryd::kMillisPerDay) +
                "&end_date=" + std::to_string(now);
            out.push_back(
                {"/snapshots/range " + std::to_string(days) + " days, k " + std::to_string(k),
                 "/snapshots/range?" + window + "&k=" + std::to_string(k) + "&include_image=true"});
        }
    }
    return out;
}

// Delivers two sets for recall_at_30(): the embeddings of the search texts as the return value,
// and the stored vectors of ids, which are appended to snapshots.
std::vector<memoryd::Embedding> recall_queries(memoryd::Store& store,
                                               const std::vector<Query>& searches,
                                               const std::vector<std::string>& ids,
                                               std::vector<memoryd::Embedding>& snapshots) {
    std::vector<memoryd::Embedding> texts;
    for (const auto& q : searches) {
        // A goal's path holds a percent-encoded colon, which the steps below do not decode, so its
        // text would be embedded in encoded form.
        if (q.kind == "goal:") {
            continue;
        }
        // Takes the search text back out of the path:
        // "/search?q=rust+lifetimes&k=30&types=snapshot" is cut to what follows "q=", then at the
        // first "&" to "rust+lifetimes", and becomes "rust lifetimes". The dated searches lose
        // their window here and count as plain texts.
        std::string text = q.path.substr(q.path.find("q=") + 2);
        text = text.substr(0, text.find('&'));
        std::replace(text.begin(), text.end(), '+', ' ');
        texts.push_back(memoryd::embed_text(text));
    }
    for (const auto& id : ids) {
        // An id with no snapshot or no vector is passed over, so snapshots can gain fewer entries
        // than there are ids.
        if (const auto s = store.snapshot(id)) {
            if (const auto v = store.vector(s->row)) {
                snapshots.push_back(*v);
            }
        }
    }
    return texts;
}

// Removes the oldest one percent of the moments, then gives their space back in steps while
// searches go on, beside the same searches with nothing else running.
void vacuum_figures(const std::string& db, std::size_t size, const std::vector<Query>& searches,
                    Figures& figures) {
    auto store = memoryd::Store::open(db);
    memoryd::SearchEngine search(*store);
    memoryd::HttpServer server(*store, search, false);
    // Port 0 lets the system choose a free port. The server runs in this process, on the same
    // Store object that removes rows and reclaims pages below. If binding fails, none of this
    // function's figures are recorded.
    const auto port = server.bind("127.0.0.1", 0);
    if (!port) {
        return;
    }
    std::thread serving([&] { server.serve(); });
    auto started = Clock::now();
    std::size_t removed = 0;
    // Removes in batches of at most 500: 100 000 moments give 1 000 to remove, in two batches.
    // left falls by the number asked for, not by the number removed, so the loop ends even if the
    // store returns fewer rows.
    for (std::size_t left = size / 100; left > 0;) {
        const auto rows = store->rows_before(std::numeric_limits<memoryd::Millis>::max(),
                                             std::min<std::size_t>(500, left));
        removed += store->remove(rows);
        left -= std::min<std::size_t>(500, left);
    }
    const double remove_s = ms_since(started) / 1000;
    figures.set("pruning: oldest 1 % removed, snapshots/s", size, double(removed) / remove_s);

    httplib::Client client("127.0.0.1", *port);
    client.set_keep_alive(true);
    Timed idle;
    Timed during;
    std::atomic<bool> vacuuming = false;
    // Starts at 1 so that the first round runs; afterwards it holds what the last reclaim step
    // returned, and 0 ends both loops. It and reclaim_ms need no atomics, because this thread
    // touches them only before the reclaiming thread starts or after it is joined.
    std::size_t free_pages = 1;
    double reclaim_ms = 0;
    for (int round = 0; round < 6 && free_pages > 0; ++round) {
        timed_round(client, searches, idle);
        // Set before the thread starts. If the thread set it itself, the loop below could see
        // false first and send no searches during the reclaim. One round asks for at most 40 x 256
        // = 10 240 pages.
        vacuuming = true;
        std::thread reclaiming([&] {
            const auto begun = Clock::now();
            // Small steps: each is one short write transaction, and readers never wait (WAL).
            for (int step = 0; step < 40 && free_pages > 0; ++step) {
                free_pages = store->reclaim_free_pages(256);
            }
            reclaim_ms += ms_since(begun);
            vacuuming = false;
        });
        // The flag is looked at between whole rounds, so the last round of searches may run on for
        // a while after the reclaiming has ended, and its times still count as during.
        while (vacuuming) {
            timed_round(client, searches, during);
        }
        reclaiming.join();
    }
    figures.set("free pages given back, ms (in steps of 256)", size, reclaim_ms);
    std::vector<double> idle_all;
    std::vector<double> during_all;
    for (auto& [kind, ms] : idle.by_kind) {
        idle_all.insert(idle_all.end(), ms.begin(), ms.end());
    }
    for (auto& [kind, ms] : during.by_kind) {
        during_all.insert(during_all.end(), ms.begin(), ms.end());
    }
    figures.latency("/search while free pages go back,", size, during_all);
    figures.latency("/search beside it, nothing else running,", size, idle_all);
    // The lower bound of 1e-9 keeps the division defined if the idle p95 is 0.
    figures.set("  ratio of the p95s", size,
                percentile(during_all, 0.95) / std::max(1e-9, percentile(idle_all, 0.95)));
    // The server must be stopped before the join, which otherwise waits for serve() to return.
    server.stop();
    serving.join();
}

// Runs one size from loading to pruning, and the order is binding: the in-process store is closed
// before memoryd opens the file, memoryd is stopped before vacuum_figures() opens it again, and
// pruning comes last because it changes the data the other figures describe. The files stay in dir
// for main() to delete.
void measure(std::size_t size, const fs::path& dir, bool with_load_table, Figures& f) {
    const std::string db = (dir / ("store-" + std::to_string(size) + ".db")).string();
    const memoryd::Millis now = memoryd::now_millis();
    std::printf("\n== %zu snapshots: loading %s\n", size, db.c_str());
    std::fflush(stdout);
    // Declared outside the block because its snapshot and episode ids make up request paths after
    // the store is closed.
    BulkLoad load;
    {
        auto store = memoryd::Store::open(db);
        memoryd::SearchEngine search(*store);
        load = load_bulk(*store, size, now);
        f.set("text generated (not ingest), s", size, load.generate_seconds);
        f.set("ingest: store + keyword index + vector index, s", size, load.ingest_seconds);
        f.set("ingest, snapshots/s", size, double(size) / load.ingest_seconds);
        auto started = Clock::now();
        store->optimize_keyword_index();
        f.set("keyword index merged into one segment, s", size, ms_since(started) / 1000);
        started = Clock::now();
        // The saved index file is removed first, so that the constructor timed here has to work
        // from the store.
        fs::remove(store->index_path());
        {
            memoryd::StoredVectorIndex rebuilt(*store);
        }
        f.set("vector index made from the store (no saved one), s", size, ms_since(started) / 1000);

        std::vector<memoryd::Embedding> snapshots;
        // The two recalls are kept apart because a snapshot's vector is itself stored, as in
        // /search/similar, while the embedding of a search text need not lie near any stored
        // vector.
        const auto texts = recall_queries(*store, queries(now), load.snapshot_ids, snapshots);
        const Recall text_recall = recall_at_30(*store, search.vector_index(), texts);
        const Recall snapshot_recall = recall_at_30(*store, search.vector_index(), snapshots);
        f.set("recall@30 vs exact scan, search texts", size, text_recall.at_30);
        f.set("recall@30 vs exact scan, snapshots (similar)", size, snapshot_recall.at_30);
        f.set("quantised top-30 in process, median ms", size, snapshot_recall.quantised_ms);

        const memoryd::DiskUse disk = store->disk_use();
        f.set("database bytes per snapshot (WAL included)", size,
              double(disk.database) / double(size));
        f.set("vector index file bytes per snapshot", size, double(disk.index) / double(size));
    }

    // Start-up: the existing store beside an empty one, A B B A.
    const std::string empty = (dir / ("empty-" + std::to_string(size) + ".db")).string();
    std::vector<double> existing_ms;
    std::vector<double> empty_ms;
    // The mirrored order cancels a steady drift of the machine: the existing store runs in places
    // 1 and 4, the empty one in places 2 and 3, and both average 2.5. Each process is stopped
    // before the next one starts.
    for (const bool existing : {true, false, false, true}) {
        double ms = 0;
        auto service = start_service(existing ? db : empty, ms);
        (existing ? existing_ms : empty_ms).push_back(ms);
        service->stop(SIGTERM, 60);
    }
    f.set("start-up of the existing store, ms (median of 2)", size, percentile(existing_ms, 0.5));
    f.set("  floor: start-up of an empty store, ms", size, percentile(empty_ms, 0.5));

    double ms = 0;
    auto service = start_service(db, ms);
    const Resident at_start = resident_of(service->pid());
    f.set("memoryd RSS after start, MiB", size, at_start.total);
    httplib::Client client("127.0.0.1", service->port());
    client.set_keep_alive(true);
    client.set_read_timeout(60);

    std::vector<Query> similar;
    for (const auto& id : load.snapshot_ids) {
        similar.push_back({"/search/similar", "/search/similar?snapshot_id=" + id + "&k=10"});
    }
    std::vector<Query> episodes;
    for (const auto& id : load.episode_ids) {
        episodes.push_back({"/episodes/{id}", "/episodes/" + id});
    }
    const auto searches = queries(now);
    const auto ranges = range_queries(now);
    Timed warm;
    // Requests each path once before the measurement, so that first-touch costs stay out of the
    // reported times; nothing in warm is reported. as_const gives the four pointers one type,
    // which the braced list needs.
    for (const std::vector<Query>* mix :
         {&searches, &ranges, &std::as_const(similar), &std::as_const(episodes)}) {
        timed_round(client, *mix, warm);
    }
    Timed timed;
    std::size_t searched = 0;
    double rss_after = 0;
    double rss_file = 0;
    // With 24 searches a round, 42 rounds reach 1 008 and end the loop. The similar and episode
    // queries then run in 6 of them (0, 8, up to 40) and the ranges in 11 (0, 4, up to 40), so
    // these kinds have fewer samples per path than the searches.
    for (int round = 0; searched < kSearchesBeforeMemory || round < 4; ++round) {
        timed_round(client, searches, timed);
        searched += searches.size();
        if (round % 8 == 0) {
            timed_round(client, similar, timed);
            timed_round(client, episodes, timed);
        }
        if (round % 4 == 0) {
            timed_round(client, ranges, timed);
        }
        // Memory is read a single time, in the first round that reaches the count; a non-zero
        // rss_after blocks a second reading.
        if (searched >= kSearchesBeforeMemory && rss_after == 0) {
            const Resident r = resident_of(service->pid());
            rss_after = r.total;
            rss_file = r.file;
        }
    }
    f.set("memoryd RSS after 1 000 searches, MiB", size, rss_after);
    f.set("  of which file pages (mapped database), MiB", size, rss_file);
    for (const auto& [kind, ms_list] : timed.by_kind) {
        // The names made here are also lookup keys: print_aims() asks for "/search/similar median
        // ms", so changing a kind means changing its aim.
        f.latency(kind.starts_with("/") ? kind : "/search " + kind, size, ms_list);
    }
    // Pools the raw times of the search kinds, since a percentile over all searches cannot be
    // worked out from the percentiles of each kind.
    std::vector<double> all_searches;
    for (const auto& [kind, ms_list] : timed.by_kind) {
        if (!kind.starts_with("/")) {
            all_searches.insert(all_searches.end(), ms_list.begin(), ms_list.end());
        }
    }
    f.latency("/search, every kind", size, all_searches);
    f.latency("  floor: /health beside each request", size, timed.health);
    // main() reads this row by its name to choose the exit code, so the two strings must stay the
    // same.
    f.set("failed requests", size, double(timed.failures));
    if (with_load_table) {
        // Their waits are bounded by the client's time limit: failures here say the machine was
        // too busy to answer within it, and are counted apart.
        f.set("failed requests under load (the tables above)", size,
              double(concurrency_table(service->port(), searches) +
                     slow_readers(service->port(), service->pid())));
    }
    // The process has to let go of the database before vacuum_figures() opens and prunes it in
    // this one.
    service->stop(SIGTERM, 60);
    vacuum_figures(db, size, searches, f);
}

// Accepts a text only if the whole of it is a number in range: "100k" fails because parsing stops
// at the k, "-5" because the type is unsigned, a number too large for size_t through the error
// code, and 999 for lying below the minimum.
std::optional<std::size_t> snapshot_count(std::string_view text) {
    std::size_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
        value < kMinSnapshots || value > kMaxSnapshots) {
        return std::nullopt;
    }
    return value;
}

void print_aims(const Figures& f, std::size_t size) {
    struct Aim {
        const char* what;
        std::string row;
        double bound;
        bool at_most;
    };
    // Each row must be spelled exactly as the figure recorded in measure(), including the " median
    // ms" or " p95 ms" ending of latency rows.
    const std::vector<Aim> aims = {
        {"/search median <= 20 ms", "/search, every kind median ms", 20, true},
        {"/search p95 <= 50 ms", "/search, every kind p95 ms", 50, true},
        {"/search/similar median <= 20 ms", "/search/similar median ms", 20, true},
        {"/snapshots/range 7 days k 10 median <= 10 ms", "/snapshots/range 7 days, k 10 median ms",
         10, true},
        {"/snapshots/range 30 days k 1000 median <= 10 ms",
         "/snapshots/range 30 days, k 1000 median ms", 10, true},
        {"start-up of an existing store <= 2 s", "start-up of the existing store, ms (median of 2)",
         2000, true},
        {"RSS <= 400 MiB", "memoryd RSS after 1 000 searches, MiB", 400, true},
        {"ingest >= 1 000 snapshots/s", "ingest, snapshots/s", 1000, false},
        {"<= 4 KB per snapshot in the database", "database bytes per snapshot (WAL included)", 4096,
         true},
        {"recall@30 >= 0.95 (search texts)", "recall@30 vs exact scan, search texts", 0.95, false},
        {"recall@30 >= 0.95 (snapshots)", "recall@30 vs exact scan, snapshots (similar)", 0.95,
         false},
    };
    std::printf("\naims at %zu snapshots\n", size);
    for (const auto& aim : aims) {
        const double v = f.get(aim.row, size);
        // at_most gives the direction, and the bound itself counts as met: a median of exactly 20
        // ms passes, as does a recall of exactly 0.95.
        const bool met = aim.at_most ? v <= aim.bound : v >= aim.bound;
        std::printf("  %-44s %10.3g  %s\n", aim.what, v, met ? "met" : "MISSED");
    }
}

}  // namespace

// Exits with 2 for a bad argument, 1 if a request in the timed loop of measure() failed, and 0
// otherwise. Missed aims and failures under load are printed but leave the exit code alone.
int main(int argc, char** argv) {
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string_view> value;
        // A last "--snapshots" with nothing after it leaves value empty, as does an unknown
        // argument; both then end in the usage message below, which quotes the argument itself
        // instead of a value.
        if (arg == "--snapshots" && i + 1 < argc) {
            value = argv[++i];
        } else if (arg.starts_with("--snapshots=")) {
            value = arg.substr(arg.find('=') + 1);
        }
        const auto count = value ? snapshot_count(*value) : std::nullopt;
        if (!count) {
            std::fprintf(stderr,
                         "memoryd_search_bench: %s: --snapshots needs a whole number from %zu to "
                         "%zu (it may be given more than once)\n",
                         value ? std::string(*value).c_str() : std::string(arg).c_str(),
                         kMinSnapshots, kMaxSnapshots);
            return 2;
        }
        sizes.push_back(*count);
    }
    if (sizes.empty()) {
        sizes.push_back(kDefaultSnapshots);
    }
    // Room for a thousand connections, here and in the memoryd processes started from here.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    // A process may raise its soft limit up to the hard one without privileges. Children inherit
    // the limit when they start, so this must come before measure().
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    print_quality();
    const char* tmp = std::getenv("TMPDIR");
    // The process id in the name keeps benchmarks running at the same time out of each other's
    // files.
    const fs::path dir =
        fs::path(tmp != nullptr ? tmp : "/tmp") / ("memoryd-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Figures figures;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The first size alone gets the load tables and the slow readers.
        measure(sizes[i], dir, i == 0, figures);
        // Deletes one size's databases before the next is loaded, so the disk need not hold all
        // sizes at once.
        for (const auto& entry : fs::directory_iterator(dir)) {
            fs::remove(entry.path());
        }
    }
    fs::remove_all(dir);
    std::printf("\nmemoryd at a recorder's density (a moment every %.1f s), loopback HTTP\n\n",
                double(kMillisPerMoment) / 1000);
    figures.print(sizes);
    // The aims are checked against the size given last, so with "--snapshots 100000 --snapshots
    // 1000000" they are judged at 1 000 000.
    print_aims(figures, sizes.back());
    std::size_t failures = 0;
    for (const auto size : sizes) {
        failures += static_cast<std::size_t>(figures.get("failed requests", size));
    }
    return failures == 0 ? 0 : 1;
}
