#pragma once

#include "engine/core/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The game's typed key/value store: 32-bit integers, floats and texts by key, kept in an SQLite
// database in the data folder.
//
// Reads come from a cache held in memory and never touch the disk. Writes change the cache and mark
// the key dirty; nothing reaches the disk until commit(), which writes every change since the last
// commit as one transaction. The engine commits at the end of each step that changed something, so
// the coins taken for a bet and the payout of that spin land together or not at all, even if the
// process is killed in between.
//
// A read of a key that holds another type gives the fallback, as does a read of a missing key; reads
// never write. A failed commit is logged and keeps its changes pending, so the next commit tries them
// again. A database that cannot be read is moved aside under a name with a timestamp (it is never
// deleted) and a fresh one is started, with a warning in the log.
//
// The store is for one thread and one process: the app holds a DataFolderLock on the folder.
class Preferences {
public:
    static constexpr const char* fileName = "preferences.db";

    // Opens (or creates) the store in that file; fails only when no store can be had at all.
    static engine::Result<Preferences> open(const std::filesystem::path& file);
    // Opens the store kept in a data folder under its usual name.
    static engine::Result<Preferences> openInFolder(const std::filesystem::path& folder) {
        return open(folder / fileName);
    }

    Preferences(Preferences&&) noexcept;
    Preferences& operator=(Preferences&&) noexcept;
    ~Preferences();

    std::int32_t getInt(std::string_view key, std::int32_t fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setInt(std::string_view key, std::int32_t value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;
    // Every key that begins with `prefix`, in sorted order.
    std::vector<std::string> keysStartingWith(std::string_view prefix) const;
    void deleteKey(std::string_view key);
    // Removes every key; the next commit empties the database.
    void deleteAll();

    // Whether anything changed since the last successful commit.
    bool dirty() const;
    // Writes every pending change as one transaction. On failure the reason is logged and returned,
    // and the changes stay pending for the next call.
    engine::Result<void> commit();
    // Commits now; the name the game's own code uses.
    engine::Result<void> save() { return commit(); }

    // Called by every commit that has changes: once before it writes (the cache then holds exactly
    // what is about to land) and once more, with `written` true, when the transaction has landed.
    // The headless driver records committed profiles through it, so a check after a kill knows
    // what the store must hold.
    using CommitWatcher = std::function<void(const Preferences&, bool written)>;
    void watchCommits(CommitWatcher watcher);

    const std::filesystem::path& file() const;

private:
    struct Impl;
    explicit Preferences(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
