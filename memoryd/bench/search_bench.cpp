// `make bench`: latency of /search over 100 000 stored snapshots, measured over loopback HTTP
// against the real server, with the mix of searches the interface sends.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <httplib.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "demo/demo_data.hpp"
#include "engine/search.hpp"
#include "engine/store.hpp"
#include "http/listener.hpp"
#include "http/server.hpp"
#include "judged/metrics.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kSnapshots = 100'000;
constexpr int kRounds = 30;  // every query this many times
constexpr double kTargetMedianMs = 20.0;

struct Query {
    const char* kind;
    std::string path;
};

double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[index];
}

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

struct Load {
    std::vector<double> ms;
    std::size_t failures = 0;
    double seconds = 0;
};

// `clients` kept-alive connections asking `paths` in turn for `duration`, all at once.
Load run_load(int port, int clients, const std::vector<std::string>& paths,
              std::chrono::milliseconds duration) {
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
    for (const int clients : {1, 8, 32}) {
        Load search_load;
        Load health_load;
        for (int round = 0; round < kLoadRounds; ++round) {
            for (const auto& [load, paths] :
                 {std::pair{&health_load, &health}, std::pair{&search_load, &searches}}) {
                const Load part = run_load(port, clients, *paths, kPhase);
                load->ms.insert(load->ms.end(), part.ms.begin(), part.ms.end());
                load->failures += part.failures;
                load->seconds += part.seconds;
            }
        }
        for (const auto& [name, load, single] :
             {std::tuple{"/health", &health_load, &single_health_p99},
              std::tuple{"/search", &search_load, &single_search_p99}}) {
            failures += load->failures;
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
    JudgedDemo& demo = judged_demo();
    std::printf("ranking quality on the judged demo set\n");
    for (const auto& [name, part] : {std::pair{"all", Part::all}, std::pair{"fitted", Part::fitted},
                                     std::pair{"held out", Part::held_out}}) {
        std::printf("  search, %-8s  %s\n", name, describe(search_figures(demo, part)).c_str());
    }
    std::printf("  %s\n\n", describe(similar_figures(demo)).c_str());
}

// The resident memory of this process (the server's own), in MB.
double resident_mb() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    double kb = 0;
    while (status != nullptr && std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmRSS: %lf", &kb) == 1) {
            break;
        }
    }
    if (status != nullptr) {
        std::fclose(status);
    }
    return kb / 1024;
}

// /health beside 990 clients that each ask for the largest range answer and read none of
// it, against /health alone in the same run, in interleaved rounds; and the memory the
// waiting answers hold.
std::size_t slow_readers(int port) {
    constexpr int kSlow = 990;
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    httplib::Client probe("127.0.0.1", port);
    const auto health_ms = [&](std::vector<double>& into) {
        const auto t = Clock::now();
        const auto result = probe.Get("/health");
        into.push_back(ms_since(t));
        return result && result->status == 200;
    };
    std::size_t failures = 0;
    std::vector<double> alone;
    std::vector<double> beside;
    const double rss_before = resident_mb();
    double rss_peak = rss_before;
    const std::string request =
        "GET /snapshots/range?k=1000&include_image=1 HTTP/1.1\r\nHost: "
        "127.0.0.1:" +
        std::to_string(port) + "\r\n\r\n";
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 10; ++i) {
            failures += health_ms(alone) ? 0 : 1;
        }
        std::vector<int> slow;
        for (int i = 0; i < kSlow; ++i) {
            const int fd = memoryd::connect_to_loopback(port);
            if (fd >= 0) {
                ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
                slow.push_back(fd);
            }
        }
        for (int i = 0; i < 30; ++i) {
            failures += health_ms(beside) ? 0 : 1;
            rss_peak = std::max(rss_peak, resident_mb());
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        for (const int fd : slow) {
            close(fd);
        }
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
    const double worst = *std::max_element(beside.begin(), beside.end());
    std::printf("\np99 beside / alone: %.2fx; worst %.1f ms against a target of 100 ms: %s\n",
                percentile(beside, 0.99) / percentile(alone, 0.99), worst,
                worst < 100 ? "met" : "MISSED");
    std::printf("resident memory: %.0f MB before, %.0f MB at most beside them, %.0f MB after\n",
                rss_before, rss_peak, resident_mb());
    return failures;
}

}  // namespace

int main() {
    print_quality();
    const memoryd::Millis now = memoryd::now_millis();
    auto start = Clock::now();
    const memoryd::Dataset data = memoryd::make_bulk_dataset(now, kSnapshots);
    const double generate_ms = ms_since(start);
    start = Clock::now();
    auto store = memoryd::Store::open(":memory:");
    store->add(data);
    const double store_ms = ms_since(start);
    start = Clock::now();
    memoryd::SearchEngine search(*store);
    const double index_ms = ms_since(start);

    memoryd::HttpServer server(*store, search, false);
    const auto port = server.bind("127.0.0.1", 0);
    if (!port) {
        std::fprintf(stderr, "bench: %s\n", port.error().c_str());
        return 1;
    }
    std::thread serving([&] { server.serve(); });

    httplib::Client client("127.0.0.1", *port);
    client.set_keep_alive(true);
    const auto mix = queries(now);
    for (const auto& q : mix) {  // warm the caches once
        client.Get(q.path);
    }
    std::map<std::string, std::vector<double>> by_kind;
    std::vector<double> all;
    std::size_t failures = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& q : mix) {
            const auto t = Clock::now();
            const auto result = client.Get(q.path);
            const double ms = ms_since(t);
            if (!result || result->status != 200) {
                ++failures;
                continue;
            }
            by_kind[q.kind].push_back(ms);
            all.push_back(ms);
        }
    }
    const std::size_t load_failures = concurrency_table(*port, mix) + slow_readers(*port);
    server.stop();
    serving.join();
    failures += load_failures;

    std::printf(
        "\nmemoryd /search over %zu snapshots, loopback HTTP, k=30, %d rounds of %zu queries\n",
        store->overview().snapshots, kRounds, mix.size());
    std::printf("setup: generate %.0f ms, store + keyword index %.0f ms, vector index %.0f ms\n\n",
                generate_ms, store_ms, index_ms);
    std::printf("| %-18s | %8s | %9s | %9s | %9s |\n", "searches", "requests", "median ms",
                "p95 ms", "max ms");
    std::printf("|%s|%s|%s|%s|%s|\n", std::string(20, '-').c_str(), std::string(10, '-').c_str(),
                std::string(11, '-').c_str(), std::string(11, '-').c_str(),
                std::string(11, '-').c_str());
    const auto row = [](const std::string& name, const std::vector<double>& ms) {
        std::printf("| %-18s | %8zu | %9.2f | %9.2f | %9.2f |\n", name.c_str(), ms.size(),
                    percentile(ms, 0.5), percentile(ms, 0.95),
                    *std::max_element(ms.begin(), ms.end()));
    };
    for (const auto& [kind, ms] : by_kind) {
        row(kind, ms);
    }
    row("all", all);
    const double median = percentile(all, 0.5);
    std::printf("\nmedian %.2f ms against a target of %.0f ms: %s%s\n", median, kTargetMedianMs,
                median < kTargetMedianMs ? "met" : "MISSED",
                failures ? (", " + std::to_string(failures) + " failed requests").c_str() : "");
    return failures == 0 ? 0 : 1;
}
