/*
 * Gives a test a folder of its own on disk and clears it away afterwards.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace hedgerow {

/// A new folder that is removed with everything in it.
class TemporaryFolder {
public:
    // mkdtemp replaces the X's inside path_ itself, so path_ then holds the real name.
    TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "hedgerow-XXXXXX") {
        if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make a temporary folder");
    }
    // A copy would remove the same folder twice.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }

    void write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path file = std::filesystem::path(path_) / name;
        // Lets the name contain subfolders.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

private:
    std::string path_;
};

}  // namespace hedgerow
