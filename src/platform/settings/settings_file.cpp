/*
 * Keeps the settings in an SQLite database, reading all of them at once and writing just the
 * changed ones. The constructor locks the folder and opens the database; `read` and `write` then
 * each run in a `Transaction` on that one connection. A statement that fails throws an `Error` by
 * way of `check`, and the open transaction is rolled back on the way out. The `Trouble` in the
 * error decides what `Settings` does next.
 */
#include "platform/settings/settings_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

namespace hedgerow {
namespace {

using Trouble = SettingsFile::Trouble;

// Start-up can wait for another program's write to end; a frame cannot.
constexpr int read_patience_ms = 500;
constexpr int write_patience_ms = 10;

// `damaged` weighs most, since `Settings` then moves the file away and starts afresh. A database
// that has tables but no `settings` among them ends there through SQLITE_ERROR.
Trouble trouble_of(int code) {
    switch (code) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_ERROR:  // Our statements are sound, so the format or the table is not ours.
            return Trouble::damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Trouble::locked;
        case SQLITE_READONLY:
            return Trouble::read_only;
        case SQLITE_FULL:
            return Trouble::disk_full;
        default:
            return Trouble::inaccessible;
    }
}

void check(sqlite3* database, int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
    throw SettingsFile::Error(trouble_of(code), sqlite3_errmsg(database));
}

/// A prepared statement that throws when it fails.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database_(database) {
        check(database_, sqlite3_prepare_v2(database_, sql, -1, &statement_, nullptr));
    }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    template <class... Arguments>
    void run(const Arguments&... arguments) {
        // SQLite numbers parameters from 1, and the fold binds from left to right: `run(key, 7)`
        // binds the key to 1 and the 7 to 2.
        [[maybe_unused]] int index = 0;
        (check(database_, bind(++index, arguments)), ...);
        next_row();
        // Without the reset, the next `run` could not bind new values.
        sqlite3_reset(statement_);
    }

    bool next_row() {
        const int code = sqlite3_step(statement_);
        check(database_, code);
        return code == SQLITE_ROW;
    }

    std::string text(int column) const {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement_, column)) : "";
    }

    sqlite3_int64 integer(int column) const { return sqlite3_column_int64(statement_, column); }

    // What fits no stored type becomes a NaN, which `Settings` reports as unusable: 3000000000
    // exceeds an int, 1e39 exceeds a float, and a NULL or a blob is neither. The range is tested
    // before the cast to float, which would be undefined for a larger double.
    Settings::Stored stored(int column) const {
        const int type = sqlite3_column_type(statement_, column);
        if (type == SQLITE_TEXT) return text(column);
        if (type == SQLITE_INTEGER && std::in_range<int>(integer(column))) {
            return static_cast<int>(integer(column));
        }
        const double number = sqlite3_column_double(statement_, column);
        if (type == SQLITE_FLOAT && std::abs(number) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(number);
        }
        return std::numeric_limits<float>::quiet_NaN();
    }

private:
    int bind(int index, int value) { return sqlite3_bind_int(statement_, index, value); }
    int bind(int index, float value) { return sqlite3_bind_double(statement_, index, value); }
    // With SQLITE_STATIC, SQLite keeps the pointer and makes no copy, so the string must live
    // until `run` has stepped the statement.
    int bind(int index, const std::string& value) {
        return sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* database_;
    sqlite3_stmt* statement_ = nullptr;
};

/// Rolls back whatever has not been committed when it ends.
class Transaction {
public:
    Transaction(sqlite3* database, const char* begin) : database_(database) {
        Statement(database_, begin).run();
    }
    Transaction(const Transaction&) = delete;
    ~Transaction() {
        // Autocommit is on again after a commit, or when SQLite has rolled back by itself.
        // `sqlite3_exec` does not throw, which matters while an error is already unwinding.
        if (!sqlite3_get_autocommit(database_))
            sqlite3_exec(database_, "ROLLBACK", nullptr, nullptr, nullptr);
    }

    void commit() { Statement(database_, "COMMIT").run(); }

private:
    sqlite3* database_;
};

}  // namespace

SettingsFile::FolderLock::FolderLock(const std::string& file)
    : descriptor_(
          open(std::filesystem::path(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    // Where the folder cannot be locked at all, the database's own locks still keep each write whole.
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run when the constructor throws.
    close(descriptor_);
    throw Error(Trouble::locked, "another copy of the game has the settings open");
}

SettingsFile::FolderLock::~FolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

// The order of the members matters: `lock_` reads `path` before it is moved from, and being
// declared before `database_` it is released after the database has closed.
SettingsFile::SettingsFile(std::string path)
    : lock_(path), path_(std::move(path)), database_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int code = sqlite3_open(path_.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails. It must be closed all the same, and
    // the error text is read from it.
    database_.reset(opened);
    check(opened, code);
}

Settings::Values SettingsFile::read() {
    sqlite3* database = database_.get();
    sqlite3_busy_timeout(database, read_patience_ms);
    const Transaction snapshot(database, "BEGIN");
    check_integrity();

    Settings::Values values;
    // A new database has no tables yet, and querying `settings` there would count as damage.
    const bool never_written = !Statement(database, "SELECT 1 FROM sqlite_master").next_row();
    if (never_written) return values;
    Statement rows(database, "SELECT key, value FROM settings");
    while (rows.next_row()) values.emplace(rows.text(0), rows.stored(1));
    return values;
}

void SettingsFile::check_integrity() {
    Statement verdict(database_.get(), "PRAGMA integrity_check(1)");
    verdict.next_row();
    if (verdict.text(0) != "ok") throw Error(Trouble::damaged, verdict.text(0));

    // SQLite reads the missing end of a page as zeros, which can pass for data.
    Statement page_size(database_.get(), "PRAGMA page_size");
    page_size.next_row();
    // With pages of 4096 bytes, a file of 10000 leaves 1808 over and is refused; an empty new file
    // leaves 0.
    if (std::filesystem::file_size(path_) % page_size.integer(0) != 0) {
        throw Error(Trouble::damaged, "the file is cut short");
    }
}

void SettingsFile::write(const Settings::Keys& changed, const Settings::Values& values) {
    sqlite3* database = database_.get();
    sqlite3_busy_timeout(database, write_patience_ms);
    // IMMEDIATE takes the write lock at the start, so a busy database fails before anything is
    // changed.
    Transaction transaction(database, "BEGIN IMMEDIATE");
    // `value` has no declared type, so SQLite keeps an int, a float or a text as it was bound.
    Statement(database, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID")
        .run();
    // Prepared after the table exists, since SQLite looks up its name when preparing.
    Statement replace(database, "REPLACE INTO settings (key, value) VALUES (?, ?)");
    Statement remove(database, "DELETE FROM settings WHERE key = ?");
    for (const std::string& key : changed) {
        if (const auto found = values.find(key); found != values.end()) {
            std::visit([&](const auto& value) { replace.run(key, value); }, found->second);
        } else {
            remove.run(key);
        }
    }
    transaction.commit();
}

}  // namespace hedgerow
