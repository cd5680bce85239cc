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
#include <tuple>
#include <unordered_map>
#include <vector>

#include "embedding.hpp"
#include "indexed_vector.hpp"
#include "model.hpp"
#include "sqlite.hpp"
#include "store_schema.hpp"

namespace memoryd {

// A snapshot's lists as the store keeps them (see stored_lists.hpp).
struct StoredLists {
    std::string bullets;
    std::string tags;
    std::string entities;
};

// How much of a snapshot a read hands over.
enum class Reading {
    whole,  // all of it, its lists parsed
    // What an answer shows: the lists as the store keeps them, for the answer to copy without
    // taking them apart and putting them together again; no screen text.
    shown,
};

struct StoredSnapshot {
    std::int64_t row = 0;
    Snapshot snapshot;  // read as Reading::shown: its lists and its text empty
    std::optional<StoredLists> stored_lists;  // read as Reading::shown only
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

// What one add or removal changed, told to the store's listeners after it committed.
struct StoreChange {
    std::vector<IndexedVector> added;
    std::vector<std::int64_t> removed;
    std::int64_t generation = 0;  // the store's generation once the change is in
};

// Where the bytes of a store go.
struct DiskUse {
    std::uint64_t database = 0;  // the database file and its write-ahead log
    std::uint64_t images = 0;    // the screenshots it holds (part of the database)
    std::uint64_t index = 0;     // the saved vector index beside it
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
    // `path` names a database file, created when missing, or ":memory:"; a store of an earlier
    // version is upgraded in place, and `progress` hears about it. Throws sqlite::Error.
    static std::unique_ptr<Store> open(const std::string& path, const ProgressLine& progress = {});
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Adds everything in one transaction. Throws sqlite::Error, leaving the store unchanged.
    void add(const Dataset& data);
    // Removes snapshots with their keyword entries, priority ties, import marks, the
    // screenshots the database holds for them and the episodes left empty, in one
    // transaction; unknown rows are ignored. Returns how many went.
    std::size_t remove(std::span<const std::int64_t> rows);
    // The rows of the snapshots captured before `before`, oldest first, at most `limit`.
    std::vector<std::int64_t> rows_before(Millis before, std::size_t limit);

    // Calls `listener` after every committed add or removal, on the writing thread, in order,
    // until unlisten() with the number this returns.
    std::size_t listen(std::function<void(const StoreChange&)> listener);
    void unlisten(std::size_t listener);

    // Merges the keyword index into one segment: worth it after a bulk load, a few seconds
    // per million snapshots.
    void optimize_keyword_index();
    // Gives up to `pages` free pages back to the file system, in one short write; returns how
    // many are still free. Readers go on meanwhile (WAL).
    std::size_t reclaim_free_pages(std::size_t pages);
    DiskUse disk_use();

    // Advances with every change to the snapshots, made by this program or any other.
    std::int64_t generation();
    // Stays with the database file for its whole life.
    std::string store_id();
    // Where the vector index of a database file is kept; empty for a store in memory.
    const std::string& index_path() const { return index_path_; }

    // Adds one recorded moment and brings its episode's title and summary up to date, in one
    // transaction, indexed for keywords when it returns. `import_hash`, when given, marks the
    // file it came from as imported. Returns the moment's row. Throws sqlite::Error.
    std::int64_t add_moment(const Snapshot& snapshot, const Episode& episode,
                            std::string_view import_hash = {});
    // Whether a file of this content hash was imported before.
    bool imported(std::string_view hash);
    // The oldest moments captured before `captured_before`, oldest first.
    std::vector<StoredImage> oldest_moments(Millis captured_before, std::size_t limit);
    // The moments captured within `window` (both ends included), oldest first.
    std::vector<StoredImage> moments_in(const TimeWindow& window);
    // Bytes of the database's pages that hold data; pages freed by removals do not count.
    std::uint64_t bytes_in_use();
    // The image path of every moment that has one.
    std::vector<std::string> image_paths();

    Overview overview();
    std::optional<StoredSnapshot> snapshot(std::string_view id);
    // The snapshots of `rows`, in that order; unknown rows are left out.
    std::vector<StoredSnapshot> snapshots(std::span<const std::int64_t> rows,
                                          Reading reading = Reading::whole);
    // The newest `limit` snapshots inside `window`, newest first, a page captured more than once
    // in one episode only by its newest capture.
    std::vector<StoredSnapshot> newest_in(const TimeWindow& window, std::size_t limit,
                                          Reading reading = Reading::whole);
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

    // Calls `visit` for every stored snapshot, oldest first, with its vector and keys.
    void each_vector(const std::function<void(const IndexedVector&)>& visit);
    // The stored vector of one snapshot.
    std::optional<Embedding> vector(std::int64_t row);
    // The distinct apps of all snapshots (counted once, then kept up to date).
    std::vector<std::string> apps();
    // The newest rows inside `window`, of `app` only when one is given.
    std::vector<std::int64_t> newest_rows(const TimeWindow& window,
                                          std::optional<std::string_view> app, std::size_t limit);

    // True when the database answers a trivial query.
    bool healthy();

    // One read transaction on the calling thread's connection while it lives (none when one is
    // open already): a search's few hundred reads take the database's read lock once instead
    // of once each, and all see the same state.
    class ReadScope {
      public:
        explicit ReadScope(Store& store);

      private:
        // Ended by its rollback, which for a transaction that only read is as good as a commit.
        std::optional<sqlite::Transaction> transaction_;
    };

  private:
    struct Connection {
        explicit Connection(const std::string& uri);
        // The cached statement for `sql`, rewound and cleared.
        sqlite::Statement& statement(const char* sql);

        sqlite::Database db;
        std::map<const char*, sqlite::Statement> statements;
    };

    Store(const std::string& path, const ProgressLine& progress);
    // Inserts one snapshot with its priority ties (the keyword index follows by trigger).
    IndexedVector insert_snapshot(const Snapshot& snapshot);
    bool episode_is_empty(std::string_view id);
    // What a removal left: how many episodes it emptied, the apps no moment names any more,
    // the oldest and newest moments.
    struct Left {
        std::size_t emptied_episodes = 0;
        std::vector<std::string> vanished_apps;
        std::optional<Millis> oldest;
        std::optional<Millis> newest;
    };
    // Tells the overview, the app list and the listeners about a committed change; a removal
    // says what it left, so that they follow it without a scan of every row.
    void committed(const StoreChange& change, std::span<const Snapshot> added,
                   std::size_t new_episodes, const Left* left = nullptr);
    // The calling thread's connection, opened on first use.
    Connection& local();
    sqlite::Statement& statement(const char* sql) { return local().statement(sql); }
    std::vector<StoredSnapshot> read_snapshots(sqlite::Statement& query, Reading reading);
    // Fills in the priority ties of snapshots read without them.
    void attach_goals(std::vector<StoredSnapshot>& snapshots);

    void remove_scratch();

    std::string scratch_;  // the file of a store "in memory", removed with it
    std::string path_;
    std::string uri_;
    std::string index_path_;
    std::unique_ptr<Connection> primary_;
    std::mutex overview_mutex_;
    std::optional<Overview> overview_;
    std::optional<std::vector<std::string>> apps_;  // under overview_mutex_
    // Counts of goal_hit_count at one generation (under overview_mutex_).
    std::int64_t goal_counts_generation_ = -1;
    std::map<std::tuple<std::string, Millis, Millis, double>, std::size_t> goal_counts_;
    std::mutex write_mutex_;  // one writer at a time, so listeners hear changes in order
    std::map<std::size_t, std::function<void(const StoreChange&)>> listeners_;
    std::size_t next_listener_ = 0;
    std::mutex connections_mutex_;
    std::unordered_map<std::thread::id, std::unique_ptr<Connection>> connections_;
};

}  // namespace memoryd
