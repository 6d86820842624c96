/*
 * Tests the SQLite-backed preferences store together with the folder lock and folder preparation
 * it relies on. Changes go into an in-memory cache that reads see at once, and a commit carries
 * them to disk, so most tests commit, open a second store on the same folder and compare. Failures
 * are made for real: a second SQLite connection holds the write lock, files are damaged byte by
 * byte, and child processes are killed while committing. Log output is captured where an error or
 * warning is part of the expected result.
 */
#include "platform/preferences.h"

#include "engine/core/log.h"
#include "platform/data_folder.h"
#include "platform/data_folder_lock.h"
#include "platform/files.h"
#include "temp_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {
namespace fs = std::filesystem;
using engine::Log;
using testing::TempFolder;

// Unwraps the result without a check, so it suits folders that are expected to open; tests about
// failure or recovery call openInFolder themselves and look at the result.
Preferences openIn(const TempFolder& folder) {
    return Preferences::openInFolder(folder.path()).value();
}

// Errors and warnings logged while it lives, so a test can expect one and leave none behind.
class LogCapture {
public:
    // The sink keeps a pointer to this object, so a capture must stay where it was built for as
    // long as it is installed.
    LogCapture() {
        Log::setSink([this](const engine::LogEntry& entry) { entries.push_back(entry); });
    }
    // Taking the sink out here comes before entries is destroyed; a later log call would otherwise
    // push into a dead vector.
    ~LogCapture() {
        Log::setSink(nullptr);
        Log::resetErrors();
    }
    // The level must match exactly while the words may stand anywhere in the text, so a warning
    // with the right words does not satisfy a search for an error.
    bool has(engine::LogLevel level, std::string_view words) const {
        for (const auto& e : entries)
            if (e.level == level && e.text.find(words) != std::string::npos) return true;
        return false;
    }
    std::vector<engine::LogEntry> entries;
};

TEST(Preferences, TypedValuesPersistOnlyOnceCommitted) {
    TempFolder folder;
    {
        Preferences prefs = openIn(folder);
        prefs.setInt("level", -7);
        prefs.setFloat("volume", 0.1f);
        prefs.setString("name", "Ünïcode ✓");
        prefs.setString("empty", "");
        EXPECT_TRUE(prefs.dirty());
        EXPECT_EQ(prefs.getInt("level"), -7) << "reads see writes at once, before any commit";
        ASSERT_TRUE(prefs.commit().ok());
        EXPECT_FALSE(prefs.dirty());
        // Left pending when the scope ends, to show that destroying a store does not commit: the
        // reopened one must lack this key.
        prefs.setInt("uncommitted", 1);
    }
    Preferences prefs = openIn(folder);
    EXPECT_EQ(prefs.getInt("level"), -7);
    EXPECT_EQ(prefs.getFloat("volume"), 0.1f) << "a float comes back bit for bit";
    EXPECT_EQ(prefs.getString("name"), "Ünïcode ✓");
    EXPECT_TRUE(prefs.hasKey("empty"));
    EXPECT_FALSE(prefs.hasKey("uncommitted"));
    EXPECT_FALSE(prefs.dirty());
}

TEST(Preferences, ReadsOfAnotherTypeOrAMissingKeyGiveTheFallback) {
    TempFolder folder;
    Preferences prefs = openIn(folder);
    prefs.setInt("i", 3);
    prefs.setFloat("f", 2.5f);
    prefs.setString("s", "12");
    // No conversion between types, not even from int to float: the stored 3 is not read as 3.0 but
    // gives the fallback.
    EXPECT_EQ(prefs.getFloat("i", -1), -1);
    EXPECT_EQ(prefs.getString("i", "fb"), "fb");
    EXPECT_EQ(prefs.getInt("f", -1), -1);
    EXPECT_EQ(prefs.getInt("s", -1), -1) << "text that looks like a number is still text";
    EXPECT_EQ(prefs.getInt("missing", 42), 42);
    EXPECT_FALSE(prefs.hasKey("missing")) << "a read never writes";

    // Writing another type replaces the key's type too, also across a reopen.
    prefs.setString("i", "now text");
    ASSERT_TRUE(prefs.commit().ok());
    Preferences again = openIn(folder);
    EXPECT_EQ(again.getInt("i", -1), -1);
    EXPECT_EQ(again.getString("i"), "now text");
}

TEST(Preferences, DeletionsAreCommittedLikeWrites) {
    TempFolder folder;
    {
        Preferences prefs = openIn(folder);
        for (const char* key : {"a", "b", "c"})
            prefs.setInt(key, 1);
        ASSERT_TRUE(prefs.commit().ok());
        prefs.deleteKey("a");
        // Deleting a key that does not exist must neither fail nor spoil the commit that follows.
        prefs.deleteKey("never-there");
        EXPECT_FALSE(prefs.hasKey("a"));
        // save() stands in for commit() here; the next block finds "a" gone, so it must reach the
        // disk as well.
        ASSERT_TRUE(prefs.save().ok());
    }
    {
        Preferences prefs = openIn(folder);
        EXPECT_FALSE(prefs.hasKey("a"));
        EXPECT_TRUE(prefs.hasKey("b"));
        // Clearing and writing in one step keeps just the new key.
        prefs.deleteAll();
        // Set after deleteAll, so the new key has to survive the clearing when both go out in one
        // commit, while "b" and "c", which came from disk, must go.
        prefs.setInt("fresh", 2);
        EXPECT_FALSE(prefs.hasKey("b"));
        ASSERT_TRUE(prefs.commit().ok());
    }
    Preferences prefs = openIn(folder);
    EXPECT_FALSE(prefs.hasKey("b"));
    EXPECT_FALSE(prefs.hasKey("c"));
    EXPECT_EQ(prefs.getInt("fresh"), 2);
}

TEST(Preferences, AFailedCommitIsLoggedAndRetried) {
    TempFolder folder;
    Preferences prefs = openIn(folder);
    prefs.setInt("coins", 100);
    ASSERT_TRUE(prefs.commit().ok());

    // Another connection holding the write lock makes the commit fail the way a busy disk would.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(prefs.file().c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock right away; a plain BEGIN would wait until its first write
    // and leave the commit below unhindered.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    LogCapture log;
    prefs.setInt("coins", 50);
    prefs.setInt("bet", 50);
    EXPECT_FALSE(prefs.commit().ok());
    EXPECT_TRUE(log.has(engine::LogLevel::Error, "commit failed"));
    // A failed commit keeps its changes pending: the cache says 50 while the disk still holds 100.
    EXPECT_TRUE(prefs.dirty());
    EXPECT_EQ(prefs.getInt("coins"), 50);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Nothing is set again before this retry, so success has to come from the changes kept since
    // the failure, both "coins" and "bet".
    ASSERT_TRUE(prefs.commit().ok());
    EXPECT_FALSE(prefs.dirty());

    // Read through a new store because prefs would answer from its own cache and prove nothing
    // about the disk.
    Preferences reopened = Preferences::open(prefs.file()).value();
    EXPECT_EQ(reopened.getInt("coins"), 50);
    EXPECT_EQ(reopened.getInt("bet"), 50);
}

// A watcher sees each commit with changes before it writes, with the cache already holding them, and
// hears that it landed only when it did: a failed commit announces itself and lands at its retry.
TEST(Preferences, AWatcherSeesEachCommitBeforeAndAfterItLands) {
    TempFolder folder;
    Preferences prefs = openIn(folder);
    std::vector<std::string> seen;
    // Reading the value from the store passed in, at the moment of the call, is what shows that
    // the cache already holds the change before it is written.
    prefs.watchCommits([&](const Preferences& p, bool written) {
        seen.push_back(fmt::format("{} {}", written ? "landed" : "writing", p.getInt("coins")));
    });
    ASSERT_TRUE(prefs.commit().ok());
    EXPECT_TRUE(seen.empty()) << "a commit with nothing to write is no commit";
    prefs.setInt("coins", 100);
    ASSERT_TRUE(prefs.commit().ok());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(prefs.file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogCapture log;
    prefs.setInt("coins", 50);
    EXPECT_FALSE(prefs.commit().ok());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(prefs.commit().ok());
    // The first commit gives "writing 100" and "landed 100". The locked one gives only "writing
    // 50", and its retry announces itself again before it lands.
    EXPECT_EQ(seen, (std::vector<std::string>{"writing 100", "landed 100", "writing 50", "writing 50",
                                              "landed 50"}));
}

// Rewrites part of a file in place.
void overwrite(const fs::path& file, std::size_t offset, std::string_view bytes) {
    // The length stays the same as long as offset plus the number of bytes lies inside the file.
    // An offset past the end makes replace throw, and a range running over the end would lengthen
    // the file.
    std::string contents = readFile(file).value();
    contents.replace(offset, bytes.size(), bytes);
    ASSERT_TRUE(writeFileAtomically(file, contents).ok());
}

TEST(Preferences, ADamagedStoreIsMovedAsideAndAFreshOneStarted) {
    // A plain function pointer is enough because the lambdas capture nothing. They return void, as
    // ASSERT_TRUE needs, and a failed assertion leaves just the lambda, not the test around it.
    struct Case {
        const char* name;
        void (*damage)(const fs::path& file);
    };
    // With SQLite's default 4096-byte pages, offset 4196 spares the first page and its header, and
    // the 12288 bytes written there run from page two into page five. The schema format case
    // passes its length, 4, explicitly because its text begins with NUL bytes, at which a plain
    // literal would end.
    const Case cases[] = {
        {"not a database",
         [](const fs::path& file) { ASSERT_TRUE(writeFileAtomically(file, std::string(3000, 'x')).ok()); }},
        {"pages overwritten",
         [](const fs::path& file) { overwrite(file, 4096 + 100, std::string(4096 * 3, '\xA5')); }},
        {"truncated",
         [](const fs::path& file) {
             const std::string contents = readFile(file).value();
             ASSERT_TRUE(writeFileAtomically(file, contents.substr(0, contents.size() / 2 + 100)).ok());
         }},
        // SQLite answers a plain error, not a corruption code, for a schema format it does not know.
        {"unknown schema format",
         [](const fs::path& file) { overwrite(file, 44, std::string("\0\0\0\x0c", 4)); }},
        // A write version no SQLite knows opens the file read-only: the first write fails.
        {"header forbids writing", [](const fs::path& file) { overwrite(file, 18, "\xc4"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            Preferences prefs = openIn(folder);
            // Some 50 KB of values, enough to fill many pages, so that overwriting the early ones
            // or cutting the file in half destroys stored rows and not just unused space.
            for (int i = 0; i < 500; ++i)
                prefs.setString("key" + std::to_string(i), std::string(100, char('a' + i % 26)));
            ASSERT_TRUE(prefs.commit().ok());
        }
        // Fold the write-ahead log into the main file so that the damage hits the real data.
        sqlite3* db = nullptr;
        sqlite3_open((folder / Preferences::fileName).c_str(), &db);
        // SQLite leaves write-ahead mode only when no other connection has the file open, which is
        // why the store above lives in its own block.
        sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        const fs::path file = folder / Preferences::fileName;
        c.damage(file);
        // Taken after the damage and before reopening, to compare byte for byte with the file that
        // is moved aside.
        const std::string damaged = readFile(file).value();

        LogCapture log;
        auto reopened = Preferences::openInFolder(folder.path());
        ASSERT_TRUE(reopened.ok()) << reopened.error();
        EXPECT_FALSE(reopened->hasKey("key1"));
        EXPECT_TRUE(log.has(engine::LogLevel::Warning, "moved to"));

        std::vector<std::string> aside;
        // The side files SQLite keeps next to a database may be moved along with it, so they are
        // left out and exactly one main file has to remain.
        for (const auto& name : listFolder(folder.path()).value())
            if (name.starts_with(std::string(Preferences::fileName) + ".damaged-") &&
                !name.ends_with("-wal") && !name.ends_with("-shm"))
                aside.push_back(name);
        ASSERT_EQ(aside.size(), 1u);
        // Compared inside EXPECT_TRUE so that a mismatch does not print two whole binary files.
        EXPECT_TRUE(readFile(folder / aside[0]).value() == damaged) << "the damaged file is kept as it was";

        // The fresh store works.
        reopened->setInt("after", 1);
        ASSERT_TRUE(reopened->commit().ok());
        EXPECT_EQ(openIn(folder).getInt("after"), 1);
    }
}

TEST(DataFolderLock, ASecondCopyOnTheSameFolderIsTurnedAway) {
    TempFolder folder;
    auto first = DataFolderLock::acquire(folder.path());
    ASSERT_TRUE(first.ok()) << first.error();
    // Both attempts come from this one process, so a lock owned per process, such as a POSIX fcntl
    // record lock, would wrongly let the second one in.
    auto second = DataFolderLock::acquire(folder.path());
    ASSERT_FALSE(second.ok());
    EXPECT_NE(second.error().find("Another copy"), std::string::npos) << second.error();

    TempFolder other;
    EXPECT_TRUE(DataFolderLock::acquire(other.path()).ok()) << "another folder is free";

    { [[maybe_unused]] DataFolderLock released = std::move(first).value(); }
    // The lock was moved out of first into a variable that has since ended. The emptied first is
    // still in scope here and must not keep the folder locked.
    EXPECT_TRUE(DataFolderLock::acquire(folder.path()).ok()) << "the lock goes with its holder";
}

TEST(DataFolder, AFolderThatCannotBeWrittenIsReportedClearly) {
    TempFolder folder;
    EXPECT_TRUE(prepareDataFolder(folder / "new" / "data").ok());
    ASSERT_TRUE(writeFileAtomically(folder / "file", "x").ok());
    // A regular file stands where the parent folder should be. Unlike permission bits, that stops
    // root too, so the test holds whoever runs it.
    const auto blocked = prepareDataFolder(folder / "file" / "data");
    ASSERT_FALSE(blocked.ok());
    EXPECT_NE(blocked.error().find("cannot be written"), std::string::npos) << blocked.error();
    EXPECT_NE(blocked.error().find("--data-dir"), std::string::npos);
    EXPECT_FALSE(Preferences::openInFolder(folder / "file").ok());
}

// A child moves coins between two keys, one commit per move, as fast as it can; it is killed at a
// random moment, many times over. Whatever the moment, the two keys must still add up.
TEST(Preferences, AKillNeverLeavesHalfAChange) {
    constexpr int total = 1'000'000;
    constexpr int kills = 50;
    TempFolder folder;
    {
        // Closed again before the first fork, since an SQLite connection must not be carried over
        // into a child process.
        Preferences prefs = openIn(folder);
        prefs.setInt("wallet", total);
        prefs.setInt("bank", 0);
        ASSERT_TRUE(prefs.commit().ok());
    }
    // A fixed seed repeats the same delays on each run, though where in a commit a kill falls
    // still depends on the machine.
    std::mt19937 random(12345);
    int lastWallet = total, changes = 0;
    for (int round = 0; round < kills; ++round) {
        // Carries one byte from child to parent, sent once the first move is committed.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            auto opened = Preferences::openInFolder(folder.path());
            // _exit skips destructors and exit handlers, which in the child would act on copies of
            // the parent's state, such as the temporary folder that TempFolder removes. Codes 2
            // and 3 tell a failed open from a failed commit.
            if (!opened) ::_exit(2);
            Preferences prefs = std::move(opened).value();
            // Seeded by process id so that the children make different moves.
            std::mt19937 moves(unsigned(::getpid()));
            // Ready once the first move is in, so every round has moved something however slow the build.
            for (bool first = true;; first = false) {
                const int amount = int(moves() % 1000) + 1;
                // Both keys change before the single commit below. A commit between them would put
                // on disk a state in which the sum is short by amount.
                prefs.setInt("wallet", prefs.getInt("wallet") - amount);
                prefs.setString("note", std::string(moves() % 2000, 'n')); // varies the size of each commit
                prefs.setInt("bank", prefs.getInt("bank") + amount);
                if (!prefs.commit()) ::_exit(3);
                if (first) (void)!::write(ready[1], "r", 1);
            }
        }
        ::close(ready[1]);
        char byte;
        // The parent has closed its own write end, so if the child dies early this read returns 0
        // instead of waiting forever.
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child could not make its first move";
        ::close(ready[0]);
        ::usleep(useconds_t(random() % 20'000));
        ::kill(child, SIGKILL);
        // Waiting for the child to be gone comes before reopening, so that it no longer writes or
        // holds a lock.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status);

        Preferences prefs = openIn(folder);
        // If either key were lost, its fallback of -1 would break the sum, so missing data cannot
        // pass for a valid state.
        const int wallet = prefs.getInt("wallet", -1), bank = prefs.getInt("bank", -1);
        ASSERT_EQ(wallet + bank, total) << "after kill " << round;
        // Amounts are at least 1 and the wallet only falls, so it differs from the last round
        // whenever a new commit has survived the kill.
        changes += wallet != lastWallet;
        lastWallet = wallet;
    }
    // Without this the sum would also hold if nothing was ever written; more than 25 of the 50
    // rounds must have moved coins.
    EXPECT_GT(changes, kills / 2) << "the children hardly committed anything";
}

} // namespace
} // namespace platform
