/*
 * Lists a content folder once, at construction, and answers later lookups from that list, so a
 * file added afterwards is not found. The constructor then parses the template definitions into a
 * map by name. It does so through files() and read_file(), which is why the list has to be filled
 * and sorted first.
 */
#include "platform/content/library.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace hedgerow {

namespace fs = std::filesystem;

Library::Library(std::string folder) : folder_(std::move(folder)) {
    if (!fs::is_directory(folder_)) throw ContentError(fmt::format("no content folder at {}", folder_));
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_)) {
        if (entry.is_regular_file())
            files_.push_back(entry.path().lexically_relative(folder_).generic_string());
    }
    // has_file searches by halves and needs this order. It also fixes which of two definitions
    // with the same name counts as the earlier one.
    std::ranges::sort(files_);

    for (const std::string& file : files(".yaml")) {
        if (file.ends_with(".rig.yaml")) continue;
        for (Node& definition : Node::parse(read_file(file), file)) {
            // Copied, because the definition is moved from in the next statement while the name
            // still serves as key and in the message.
            const Node name = definition.at("name");
            const auto [earlier, is_new] = definitions_.try_emplace(name.text(), std::move(definition));
            if (!is_new)
                name.fail(fmt::format("'{}' is also defined in {}", name.text(), earlier->second.file));
        }
    }
}

std::string Library::default_folder() {
    // The link names the running program itself, so the working directory plays no part. A program
    // in `/usr/bin` looks in `/usr/share/hedgerow/content` first, then in `/usr/bin/content`.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs / "../share/hedgerow/content";
    return fs::weakly_canonical(fs::is_directory(installed) ? installed : programs / "content");
}

std::vector<std::string> Library::files(std::string_view ending) const {
    std::vector<std::string> found;
    for (const std::string& file : files_) {
        if (file.ends_with(ending)) found.push_back(file);
    }
    return found;
}

bool Library::has_file(const std::string& path) const {
    return std::ranges::binary_search(files_, path);
}

std::string Library::read_file(const std::string& path) const {
    // The path must be spelled as in the list: `./a.yaml` is refused even where `a.yaml` exists.
    if (!has_file(path)) throw ContentError(fmt::format("there is no file '{}'", path));
    std::ifstream file(fs::path(folder_) / path, std::ios::binary);
    if (!file) throw ContentError(fmt::format("cannot read '{}'", path));
    files_read_.insert(path);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

}  // namespace hedgerow
