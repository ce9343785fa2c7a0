#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/settings/settings.h"

struct sqlite3;

namespace hedgerow {

/// The database behind the settings: one table of keys and values. Every operation may throw an Error.
class SettingsFile {
public:
    enum class Trouble { damaged, locked, read_only, disk_full, inaccessible };

    struct Error : std::runtime_error {
        Error(Trouble trouble, const std::string& detail) : runtime_error(detail), trouble(trouble) {}
        Trouble trouble;
    };

    /// Another copy of the game that has the file open already makes it `locked`.
    explicit SettingsFile(std::string path);

    /// Checks the whole file first. A value that the game could not have written reads as a NaN.
    Settings::Values read();
    /// One transaction; a changed key that is not among `values` is deleted.
    void write(const Settings::Keys& changed, const Settings::Values& values);

private:
    /// Held on the file's folder while the file is open, so that two copies never write over each other's
    /// values.
    class FolderLock {
    public:
        explicit FolderLock(const std::string& file);
        FolderLock(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int descriptor_;
    };

    void check_integrity();

    FolderLock lock_;
    std::string path_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace hedgerow
