#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace hedgerow {

/// Another program with the settings file open.
class Intruder {
public:
    explicit Intruder(const std::string& file) { sqlite3_open(file.c_str(), &database_); }
    Intruder(const Intruder&) = delete;
    ~Intruder() { sqlite3_close(database_); }

    void run(const char* sql) const {
        ASSERT_EQ(sqlite3_exec(database_, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }

    /// The whole number stored under the key, or -1.
    int stored(const char* key) const {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(database_, "SELECT value FROM settings WHERE key = ?", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key, -1, SQLITE_STATIC);
        const int found = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return found;
    }

private:
    sqlite3* database_ = nullptr;
};

/// While it lives, no file of the process can grow past a size.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    void (*handler_)(int);
};

/// While it lives, nobody may write the file where the file system allows it, not even the superuser.
class ReadOnly {
public:
    explicit ReadOnly(std::string file) : file_(std::move(file)) {
        namespace fs = std::filesystem;
        fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        set_immutable(true);
    }
    ReadOnly(const ReadOnly&) = delete;
    ~ReadOnly() {
        set_immutable(false);
        std::filesystem::permissions(
            file_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    }

    /// Some file systems let the superuser write any file.
    bool holds() const { return access(file_.c_str(), W_OK) != 0; }

private:
    void set_immutable(bool immutable) const {
        const int descriptor = open(file_.c_str(), O_RDONLY);
        int flags = 0;
        if (ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
        }
        close(descriptor);
    }

    std::string file_;
};

/// Holds the settings' folder as a copy of the game that is already running does.
class AnotherCopy {
public:
    explicit AnotherCopy(const std::string& file)
        : folder_(open(std::filesystem::path(file).parent_path().c_str(), O_RDONLY | O_DIRECTORY)) {
        flock(folder_, LOCK_EX);
    }
    AnotherCopy(const AnotherCopy&) = delete;
    ~AnotherCopy() { close(folder_); }

private:
    int folder_;
};

}  // namespace hedgerow
