#include "store_schema.hpp"

#include <chrono>
#include <cstdio>
#include <random>
#include <string>

namespace memoryd {
namespace {

// 1: the first stored layout. 2: the words read off a screen, in the keyword index too, and
// the files imported. 3: a store identity and a generation that every change to the snapshots
// advances (a saved vector index is trusted only at the generation it was saved at), the
// keyword index kept up to date row by row, the byte count of the images, and the time index
// covering episodes.
constexpr int kSchemaVersion = 3;

constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS goals (
    id TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    description TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS episodes (
    id TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    summary TEXT NOT NULL,
    app TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS snapshots (
    row INTEGER PRIMARY KEY,
    id TEXT NOT NULL UNIQUE,
    memory_id TEXT NOT NULL,
    episode_id TEXT REFERENCES episodes(id),
    captured_at INTEGER NOT NULL,
    app TEXT NOT NULL,
    window_title TEXT NOT NULL,
    url TEXT NOT NULL,
    title TEXT NOT NULL,
    summary TEXT NOT NULL,
    bullets TEXT NOT NULL,
    tags TEXT NOT NULL,
    entities TEXT NOT NULL,
    image_path TEXT NOT NULL,
    embedding BLOB,
    text TEXT NOT NULL DEFAULT ''
);
CREATE INDEX IF NOT EXISTS snapshots_by_episode ON snapshots(episode_id, captured_at);
CREATE TABLE IF NOT EXISTS goal_links (
    goal_id TEXT NOT NULL REFERENCES goals(id),
    snapshot_row INTEGER NOT NULL REFERENCES snapshots(row),
    relevance REAL NOT NULL,
    captured_at INTEGER NOT NULL, -- the snapshot's, so that goal searches need no join
    PRIMARY KEY (goal_id, snapshot_row)
);
CREATE INDEX IF NOT EXISTS goal_links_by_snapshot ON goal_links(snapshot_row);
CREATE INDEX IF NOT EXISTS goal_links_by_strength
    ON goal_links(goal_id, relevance DESC, captured_at DESC);
CREATE TABLE IF NOT EXISTS images (
    name TEXT PRIMARY KEY,
    media_type TEXT NOT NULL,
    data BLOB NOT NULL
);
)sql";

// The keyword index, kept apart so that a store of the first version can have it made anew.
constexpr const char* kKeywordIndex = R"sql(
CREATE VIRTUAL TABLE snapshots_fts USING fts5(
    title, summary, bullets, tags, entities, app, window_title, url, text,
    content = 'snapshots', content_rowid = 'row', tokenize = 'porter unicode61'
);
CREATE TRIGGER snapshots_fts_delete AFTER DELETE ON snapshots BEGIN
    INSERT INTO snapshots_fts(snapshots_fts, rowid, title, summary, bullets, tags, entities, app,
                              window_title, url, text)
    VALUES ('delete', old.row, old.title, old.summary, old.bullets, old.tags, old.entities,
            old.app, old.window_title, old.url, old.text);
END;
)sql";

// Files a previous import brought in, by the hash of their bytes.
constexpr const char* kImports = R"sql(
CREATE TABLE IF NOT EXISTS imported_files (
    hash TEXT PRIMARY KEY,
    snapshot_row INTEGER NOT NULL
);
)sql";

// What version 3 adds to a store of version 2.
constexpr const char* kVersion3 = R"sql(
CREATE TABLE IF NOT EXISTS store_meta (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
INSERT OR IGNORE INTO store_meta(key, value) VALUES ('generation', 0);
CREATE TRIGGER IF NOT EXISTS snapshots_fts_insert AFTER INSERT ON snapshots BEGIN
    INSERT INTO snapshots_fts(rowid, title, summary, bullets, tags, entities, app, window_title,
                              url, text)
    VALUES (new.row, new.title, new.summary, new.bullets, new.tags, new.entities, new.app,
            new.window_title, new.url, new.text);
END;
CREATE TRIGGER IF NOT EXISTS snapshots_generation_insert AFTER INSERT ON snapshots BEGIN
    UPDATE store_meta SET value = value + 1 WHERE key = 'generation';
END;
CREATE TRIGGER IF NOT EXISTS snapshots_generation_delete AFTER DELETE ON snapshots BEGIN
    UPDATE store_meta SET value = value + 1 WHERE key = 'generation';
END;
CREATE TRIGGER IF NOT EXISTS snapshots_generation_update
AFTER UPDATE OF row, captured_at, episode_id, title, embedding ON snapshots BEGIN
    UPDATE store_meta SET value = value + 1 WHERE key = 'generation';
END;
CREATE TRIGGER IF NOT EXISTS images_bytes_insert AFTER INSERT ON images BEGIN
    UPDATE store_meta SET value = value + length(new.data) WHERE key = 'image_bytes';
END;
CREATE TRIGGER IF NOT EXISTS images_bytes_delete AFTER DELETE ON images BEGIN
    UPDATE store_meta SET value = value - length(old.data) WHERE key = 'image_bytes';
END;
DROP INDEX IF EXISTS snapshots_by_time;
CREATE INDEX IF NOT EXISTS snapshots_by_time_episode ON snapshots(captured_at, episode_id);
)sql";

std::string random_store_id() {
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", random());
        id += part;
    }
    return id;
}

std::int64_t count_of(sqlite::Database& db, const char* sql) {
    auto q = db.prepare(sql);
    return q.step() ? q.integer(0) : 0;
}

void create_keyword_index(sqlite::Database& db) {
    db.execute(kKeywordIndex);
    db.execute("INSERT INTO snapshots_fts(snapshots_fts, rank) VALUES ('rank', 'bm25(" +
               std::string(kBm25Weights) + ")')");
}

void add_version_3(sqlite::Database& db) {
    db.execute(kVersion3);
    auto meta = db.prepare("INSERT OR IGNORE INTO store_meta(key, value) VALUES (?1, ?2)");
    meta.bind(1, std::string_view("store_id")).bind(2, random_store_id()).run();
    meta.bind(1, std::string_view("image_bytes"))
        .bind(2, count_of(db, "SELECT total(length(data)) FROM images"))
        .run();
}

}  // namespace

void prepare_schema(sqlite::Database& db, const ProgressLine& progress) {
    const std::int64_t version = count_of(db, "PRAGMA user_version");
    if (version == kSchemaVersion) {
        return;
    }
    if (version > kSchemaVersion || version < 0) {
        throw sqlite::Error("the database was written by a later version of memoryd (schema " +
                            std::to_string(version) + ")");
    }
    const auto started = std::chrono::steady_clock::now();
    sqlite::Transaction transaction(db);
    if (version == 0) {
        db.execute(kTables);
        db.execute(kImports);
        create_keyword_index(db);
    } else if (progress) {
        progress("upgrading the store from version " + std::to_string(version) + " to " +
                 std::to_string(kSchemaVersion) + " (" +
                 std::to_string(count_of(db, "SELECT count(*) FROM snapshots")) +
                 " snapshots, nothing is removed)");
    }
    if (version == 1) {
        // The first version read no words off the screen; its keyword index is made anew with
        // that column.
        db.execute("ALTER TABLE snapshots ADD COLUMN text TEXT NOT NULL DEFAULT ''");
        db.execute("DROP TRIGGER IF EXISTS snapshots_fts_delete");
        db.execute("DROP TABLE IF EXISTS snapshots_fts");
        db.execute(kTables);  // whatever tables it lacked
        db.execute(kImports);
        create_keyword_index(db);
        db.execute("INSERT INTO snapshots_fts(snapshots_fts) VALUES ('rebuild')");
    }
    add_version_3(db);
    db.execute("PRAGMA user_version = " + std::to_string(kSchemaVersion));
    transaction.commit();
    if (version != 0 && progress) {
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        char line[96];
        std::snprintf(line, sizeof line, "store upgraded to version %d in %.1f s", kSchemaVersion,
                      seconds);
        progress(line);
    }
}

}  // namespace memoryd
