#include "platform/preferences.h"

#include "engine/core/log.h"
#include "platform/clock.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <optional>
#include <variant>

namespace platform {
namespace fs = std::filesystem;
using engine::failure;
using engine::Log;
using engine::Result;

namespace {

using Value = std::variant<std::int32_t, float, std::string>;

// How the kind of each value is written in the database's "kind" column.
enum class Kind { Int = 0, Float = 1, Text = 2 };

// How long a commit waits for a lock held by someone else before it gives up until the next step.
constexpr int busyTimeoutMilliseconds = 50;

constexpr const char* schema = "CREATE TABLE IF NOT EXISTS preferences ("
                               "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// An SQLite failure: the code tells a damaged file from one that merely cannot be written now.
struct DatabaseError {
    int code = SQLITE_OK;
    std::string message;

    bool damaged() const {
        const int primary = code & 0xff;
        return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
    }
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        code_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt_); }

    bool ok() const { return code_ == SQLITE_OK; }
    sqlite3_stmt* get() const { return stmt_; }
    DatabaseError error() const { return {sqlite3_extended_errcode(db_), sqlite3_errmsg(db_)}; }

private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    int code_;
};

std::optional<DatabaseError> execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (code == SQLITE_OK) return std::nullopt;
    DatabaseError error{sqlite3_extended_errcode(db), message ? message : sqlite3_errstr(code)};
    sqlite3_free(message);
    return error;
}

struct Connection {
    sqlite3* db = nullptr;
    std::map<std::string, Value, std::less<>> rows;
};

void closeDatabase(sqlite3*& db) {
    sqlite3_close_v2(db);
    db = nullptr;
}

// Whether the file's header asks for a newer writer than any SQLite (a write version above 2), which
// makes SQLite open it read-only. The game never writes such a header: only damage does.
bool headerForbidsWriting(const fs::path& file) {
    constexpr std::string_view magic{"SQLite format 3\0", 16};
    constexpr std::size_t writeVersionAt = 18;
    std::ifstream in(file, std::ios::binary);
    char header[writeVersionAt + 1] = {};
    return in.read(header, sizeof header) && std::string_view(header, magic.size()) == magic &&
           static_cast<unsigned char>(header[writeVersionAt]) > 2;
}

// Opens the file, checks that it is a sound preferences database and reads every row.
std::variant<Connection, DatabaseError> connect(const fs::path& file) {
    Connection c;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (const int code = sqlite3_open_v2(file.c_str(), &c.db, flags, nullptr); code != SQLITE_OK) {
        DatabaseError error{code, c.db ? sqlite3_errmsg(c.db) : sqlite3_errstr(code)};
        closeDatabase(c.db);
        return error;
    }
    sqlite3_busy_timeout(c.db, busyTimeoutMilliseconds);
    sqlite3_extended_result_codes(c.db, 1);

    auto fail = [&](DatabaseError error) -> std::variant<Connection, DatabaseError> {
        closeDatabase(c.db);
        return error;
    };
    {
        // The check is the first read of the file, so a plain SQL error here means SQLite cannot make
        // sense of what it holds (a header naming an unknown schema format, say): as damaged as a
        // corrupt page. A busy or unreadable file keeps its own code and is left where it is.
        const auto unreadable = [](DatabaseError error) {
            if ((error.code & 0xff) == SQLITE_ERROR) error.code = SQLITE_FORMAT;
            return error;
        };
        // The full check, not the quick one: it also compares the key index with the rows, and a key
        // missing from it would take a second row at the next commit, which the next launch would
        // read in place of the value just written. The store is small, so it costs little.
        Statement check(c.db, "PRAGMA integrity_check(1)");
        if (!check.ok()) return fail(unreadable(check.error()));
        const int step = sqlite3_step(check.get());
        if (step != SQLITE_ROW) return fail(unreadable(check.error()));
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (!verdict || std::string_view(verdict) != "ok")
            return fail({SQLITE_CORRUPT, fmt::format("integrity check failed: {}", verdict ? verdict : "?")});
    }
    // Only once the file is known to be sound may it be changed, so that a damaged one is moved
    // aside exactly as it was found.
    //
    // A write-ahead log keeps each commit atomic when the process dies, and NORMAL syncing is
    // durable against that too; a power cut may lose the last few steps, but never half of one.
    // The first write: a file SQLite only opened read-only because of its header is damaged too,
    // where one the system will not let us write is left as it is.
    if (auto error = execute(c.db, "PRAGMA journal_mode=WAL")) {
        if ((error->code & 0xff) == SQLITE_READONLY && headerForbidsWriting(file))
            error->code = SQLITE_FORMAT;
        return fail(*error);
    }
    if (auto error = execute(c.db, "PRAGMA synchronous=NORMAL")) return fail(*error);
    if (auto error = execute(c.db, schema)) return fail(*error);

    Statement select(c.db, "SELECT key, kind, value FROM preferences");
    // A table of that name with other columns is not ours either.
    if (!select.ok()) return fail({SQLITE_FORMAT, select.error().message});
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0));
        std::string key(keyText ? keyText : "", std::size_t(sqlite3_column_bytes(select.get(), 0)));
        switch (Kind(sqlite3_column_int(select.get(), 1))) {
        case Kind::Int:
            c.rows[key] = std::int32_t(sqlite3_column_int(select.get(), 2));
            break;
        case Kind::Float:
            c.rows[key] = float(sqlite3_column_double(select.get(), 2));
            break;
        case Kind::Text: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 2));
            c.rows[key] = std::string(text ? text : "", std::size_t(sqlite3_column_bytes(select.get(), 2)));
            break;
        }
        default:
            Log::warning("preferences: skipped the key \"{}\" of an unknown kind", key);
        }
    }
    if (step != SQLITE_DONE) return fail(select.error());
    return c;
}

// Moves a damaged database and its journal files to names ending in the current local time.
void moveAside(const fs::path& file) {
    const DateTime now = SystemClock().now();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.year(), now.month(),
                                          now.day(), now.hour(), now.minute(), now.second());
    fs::path aside = fs::path(file).concat(".damaged-" + stamp);
    std::error_code error;
    for (int n = 2; fs::exists(aside, error); ++n)
        aside = fs::path(file).concat(fmt::format(".damaged-{}-{}", stamp, n));
    fs::rename(file, aside, error);
    if (error)
        Log::error("preferences: cannot move the damaged {} aside: {}", file.string(), error.message());
    else
        Log::warning("preferences: {} was damaged; it was moved to {} and a fresh store started",
                     file.string(), aside.string());
    // A journal left beside a fresh database would be replayed into it, so it goes along.
    for (const char* suffix : {"-wal", "-shm"}) {
        const fs::path journal = fs::path(file).concat(suffix);
        if (fs::exists(journal, error)) fs::rename(journal, fs::path(aside).concat(suffix), error);
    }
}

Result<Connection> connectOrStartAfresh(const fs::path& file) {
    auto attempt = connect(file);
    if (auto* error = std::get_if<DatabaseError>(&attempt); error && error->damaged()) {
        Log::warning("preferences: cannot read {}: {}", file.string(), error->message);
        moveAside(file);
        attempt = connect(file);
    }
    if (auto* error = std::get_if<DatabaseError>(&attempt))
        return failure(fmt::format("Cannot open the preferences {}: {}", file.string(), error->message));
    return std::get<Connection>(std::move(attempt));
}

} // namespace

struct Preferences::Impl {
    fs::path file;
    sqlite3* db = nullptr;
    std::map<std::string, Value, std::less<>> cache;
    // Keys changed since the last commit, with their new value or nothing when deleted.
    std::map<std::string, std::optional<Value>, std::less<>> pending;
    bool clearAll = false;
    CommitWatcher watcher;

    ~Impl() { closeDatabase(db); }

    template <class T>
    T get(std::string_view key, T fallback) const {
        const auto it = cache.find(key);
        if (it == cache.end()) return fallback;
        const T* value = std::get_if<T>(&it->second);
        return value ? *value : fallback;
    }

    void set(std::string_view key, Value value) {
        pending[std::string(key)] = value;
        cache.insert_or_assign(std::string(key), std::move(value));
    }

    std::optional<DatabaseError> write();
};

std::optional<DatabaseError> Preferences::Impl::write() {
    if (auto error = execute(db, "BEGIN IMMEDIATE")) return error;
    auto rollBack = [&](DatabaseError error) {
        execute(db, "ROLLBACK");
        return error;
    };
    if (clearAll)
        if (auto error = execute(db, "DELETE FROM preferences")) return rollBack(*error);

    Statement upsert(db, "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    Statement remove(db, "DELETE FROM preferences WHERE key = ?1");
    if (!upsert.ok()) return rollBack(upsert.error());
    if (!remove.ok()) return rollBack(remove.error());

    for (const auto& [key, value] : pending) {
        sqlite3_stmt* stmt = value ? upsert.get() : remove.get();
        sqlite3_reset(stmt);
        sqlite3_bind_text(stmt, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (value) {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::int32_t>) {
                        sqlite3_bind_int(stmt, 2, int(Kind::Int));
                        sqlite3_bind_int(stmt, 3, v);
                    } else if constexpr (std::is_same_v<T, float>) {
                        sqlite3_bind_int(stmt, 2, int(Kind::Float));
                        sqlite3_bind_double(stmt, 3, double(v));
                    } else {
                        sqlite3_bind_int(stmt, 2, int(Kind::Text));
                        sqlite3_bind_text(stmt, 3, v.data(), int(v.size()), SQLITE_STATIC);
                    }
                },
                *value);
        }
        if (sqlite3_step(stmt) != SQLITE_DONE)
            return rollBack({sqlite3_extended_errcode(db), sqlite3_errmsg(db)});
    }
    if (auto error = execute(db, "COMMIT")) return rollBack(*error);
    return std::nullopt;
}

Result<Preferences> Preferences::open(const fs::path& file) {
    auto connection = connectOrStartAfresh(file);
    if (!connection) return connection.failure();
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    impl->db = connection->db;
    impl->cache = std::move(connection->rows);
    return Preferences(std::move(impl));
}

Preferences::Preferences(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;
Preferences::~Preferences() = default;

std::int32_t Preferences::getInt(std::string_view key, std::int32_t fallback) const {
    return impl_->get(key, fallback);
}
float Preferences::getFloat(std::string_view key, float fallback) const {
    return impl_->get(key, fallback);
}
std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    return impl_->get(key, std::string(fallback));
}

void Preferences::setInt(std::string_view key, std::int32_t value) {
    impl_->set(key, value);
}
void Preferences::setFloat(std::string_view key, float value) {
    impl_->set(key, value);
}
void Preferences::setString(std::string_view key, std::string_view value) {
    impl_->set(key, std::string(value));
}

bool Preferences::hasKey(std::string_view key) const {
    return impl_->cache.contains(key);
}

std::vector<std::string> Preferences::keysStartingWith(std::string_view prefix) const {
    std::vector<std::string> keys;
    for (auto it = impl_->cache.lower_bound(prefix);
         it != impl_->cache.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

void Preferences::deleteKey(std::string_view key) {
    const auto it = impl_->cache.find(key);
    if (it == impl_->cache.end()) return;
    impl_->cache.erase(it);
    impl_->pending[std::string(key)] = std::nullopt;
}

void Preferences::deleteAll() {
    impl_->cache.clear();
    impl_->pending.clear();
    impl_->clearAll = true;
}

bool Preferences::dirty() const {
    return impl_->clearAll || !impl_->pending.empty();
}

Result<void> Preferences::commit() {
    if (!dirty()) return {};
    if (impl_->watcher) impl_->watcher(*this, false);
    std::optional<DatabaseError> error;
    if (impl_->db) {
        error = impl_->write();
        if (error && error->damaged()) {
            Log::warning("preferences: the store became unreadable while writing: {}", error->message);
            closeDatabase(impl_->db);
            moveAside(impl_->file);
        }
    }
    if (!impl_->db) {
        // The file went bad under us, now or at an earlier commit. The cache still holds every
        // value, so a fresh store that receives all of it loses nothing.
        auto fresh = connectOrStartAfresh(impl_->file);
        if (!fresh) {
            Log::error("preferences: {}; the changes are kept for the next commit", fresh.error());
            return fresh.failure();
        }
        impl_->db = fresh->db;
        impl_->clearAll = true;
        impl_->pending.clear();
        for (const auto& [key, value] : impl_->cache)
            impl_->pending[key] = value;
        error = impl_->write();
    }
    if (error) {
        Log::error("preferences: commit failed, will retry at the next one: {}", error->message);
        return failure(fmt::format("cannot write the preferences: {}", error->message));
    }
    impl_->pending.clear();
    impl_->clearAll = false;
    if (impl_->watcher) impl_->watcher(*this, true);
    return {};
}

void Preferences::watchCommits(CommitWatcher watcher) {
    impl_->watcher = std::move(watcher);
}

const fs::path& Preferences::file() const {
    return impl_->file;
}

} // namespace platform
