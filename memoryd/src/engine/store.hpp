#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "embedding.hpp"
#include "model.hpp"
#include "sqlite.hpp"

namespace memoryd {

struct StoredSnapshot {
    std::int64_t row = 0;
    Snapshot snapshot;
};

struct StoredImage {
    std::int64_t row = 0;
    std::string image_path;
};

struct KeywordHit {
    std::int64_t row = 0;
    double bm25 = 0;  // FTS5's BM25 with its sign turned, so larger means a better match
};

struct GoalHit {
    std::int64_t row = 0;
    double relevance = 0;
};

struct Overview {
    std::size_t snapshots = 0;
    std::size_t episodes = 0;
    std::optional<Millis> oldest;
    std::optional<Millis> newest;
};

// The service's one database: snapshots with their keyword index, episodes, goals and the
// screenshots themselves, so that images are only ever looked up by exact name.
// Safe to share between threads: each thread reads through a connection of its own (WAL for a
// file; a store "in memory" is a scratch file in memory-backed storage, removed when it
// closes), so readers never wait for each other.
class Store {
  public:
    // `path` names a database file, created when missing, or ":memory:". Throws sqlite::Error.
    static std::unique_ptr<Store> open(const std::string& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Adds everything in one transaction. Throws sqlite::Error, leaving the store unchanged.
    void add(const Dataset& data);

    // Adds one recorded moment and brings its episode's title and summary up to date, in one
    // transaction, indexed for keywords when it returns. `import_hash`, when given, marks the
    // file it came from as imported. Returns the moment's row. Throws sqlite::Error.
    std::int64_t add_moment(const Snapshot& snapshot, const Episode& episode,
                            std::string_view import_hash = {});
    // Whether a file of this content hash was imported before.
    bool imported(std::string_view hash);
    // The oldest moments captured before `captured_before`, oldest first.
    std::vector<StoredImage> oldest_moments(Millis captured_before, std::size_t limit);
    // Removes the moments of `rows` with their keyword entries and ties, and the episodes left
    // empty, in one transaction.
    void remove(std::span<const std::int64_t> rows);
    // Bytes of the database's pages that hold data; pages freed by removals do not count.
    std::uint64_t bytes_in_use();
    // The image path of every moment that has one.
    std::vector<std::string> image_paths();

    Overview overview();
    std::optional<StoredSnapshot> snapshot(std::string_view id);
    // The snapshots of `rows`, in that order; unknown rows are left out.
    std::vector<StoredSnapshot> snapshots(std::span<const std::int64_t> rows);
    // The newest `limit` snapshots inside `window`, newest first, a page captured more than once
    // in one episode only by its newest capture.
    std::vector<StoredSnapshot> newest_in(const TimeWindow& window, std::size_t limit);
    Overview overview_of(const TimeWindow& window);

    std::optional<Episode> episode(std::string_view id);
    std::vector<StoredSnapshot> episode_snapshots(std::string_view id);  // oldest first

    // The best keyword matches of an FTS5 expression (see match_expression), by BM25. Costs
    // time in proportion to all the rows the expression matches.
    std::vector<KeywordHit> keyword_hits(std::string_view expression, const TimeWindow& window,
                                         std::size_t limit);
    // The newest keyword matches, with their BM25; costs time in proportion to `limit` only.
    std::vector<KeywordHit> newest_keyword_hits(std::string_view expression,
                                                const TimeWindow& window, std::size_t limit);
    // How many rows the expression matches, counted no further than `cap` + 1.
    std::size_t keyword_match_count(std::string_view expression, std::size_t cap);

    std::optional<Goal> goal(std::string_view id);
    std::vector<Goal> goals();
    // The snapshots tied to a goal at least `min_relevance` strongly, strongest first.
    std::vector<GoalHit> goal_hits(std::string_view goal_id, const TimeWindow& window,
                                   double min_relevance, std::size_t limit);
    std::size_t goal_hit_count(std::string_view goal_id, const TimeWindow& window,
                               double min_relevance);

    std::optional<Image> image(std::string_view name);

    // Calls `visit` for every stored snapshot vector, oldest first.
    void each_vector(const std::function<void(std::int64_t row, Millis captured_at,
                                              const Embedding& vector)>& visit);

    // Every snapshot's row with its app, episode and title (the page it shows), joined by
    // line breaks in that order.
    std::vector<std::pair<std::int64_t, std::string>> page_keys();
    // The distinct apps of all snapshots.
    std::vector<std::string> apps();
    // The newest rows inside `window`, of `app` only when one is given.
    std::vector<std::int64_t> newest_rows(const TimeWindow& window,
                                          std::optional<std::string_view> app, std::size_t limit);

    // True when the database answers a trivial query.
    bool healthy();

  private:
    struct Connection {
        explicit Connection(const std::string& uri);
        // The cached statement for `sql`, rewound and cleared.
        sqlite::Statement& statement(const char* sql);

        sqlite::Database db;
        std::map<const char*, sqlite::Statement> statements;
    };

    explicit Store(const std::string& path);
    void create_schema();
    std::int64_t insert_snapshot(const Snapshot& snapshot);
    void changed();
    // The calling thread's connection, opened on first use.
    Connection& local();
    sqlite::Statement& statement(const char* sql) { return local().statement(sql); }
    std::vector<StoredSnapshot> read_snapshots(sqlite::Statement& query);

    void remove_scratch();

    std::string scratch_;  // the file of a store "in memory", removed with it
    std::string uri_;
    std::unique_ptr<Connection> primary_;
    std::mutex overview_mutex_;
    std::optional<Overview> overview_;
    std::mutex connections_mutex_;
    std::unordered_map<std::thread::id, std::unique_ptr<Connection>> connections_;
};

}  // namespace memoryd
