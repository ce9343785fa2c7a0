#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/content/node.h"

namespace hedgerow {

class Library;

/// Something that is loaded by name and never changes: a picture, a figure, a sound clip.
template <class T>
concept Asset = requires(const Library& library, const std::string& name, const T& asset) {
    { T::load(library, name) } -> std::same_as<T>;
    { asset.name } -> std::convertible_to<std::string>;
};

/// The files of a content folder. It never changes, so several games in turn can share one.
class Library {
public:
    /// Reads the template definitions: every document of every `.yaml` file that is not a `.rig.yaml`.
    explicit Library(std::string folder);

    /// The `content` folder that belongs to the running program, wherever it was started from.
    static std::string default_folder();

    /// The paths, from the content folder, of the files whose names end so; sorted.
    std::vector<std::string> files(std::string_view ending) const;
    bool has_file(const std::string& path) const;
    /// Throws a ContentError unless `path` is one of the folder's files.
    std::string read_file(const std::string& path) const;
    /// The files read so far, the templates' included, by path; sorted.
    std::set<std::string> files_read() const { return files_read_; }

    const std::map<std::string, Node, std::less<>>& definitions() const { return definitions_; }

    /// Loads the asset on first use; throws a ContentError when it is missing or faulty.
    template <Asset T>
    const T& get(const std::string& name) const {
        std::shared_ptr<const void>& asset = assets_[{typeid(T), name}];
        if (!asset) asset = std::make_shared<const T>(T::load(*this, name));
        return *static_cast<const T*>(asset.get());
    }

    /// As above, with an error blamed on the field that names the asset.
    template <Asset T>
    const T& get(const Node& name) const {
        const std::string& text = name.text();
        try {
            return get<T>(text);
        } catch (const ContentError& error) {
            name.fail(error.what());
        }
    }

private:
    std::string folder_;
    std::vector<std::string> files_;
    mutable std::set<std::string> files_read_;
    std::map<std::string, Node, std::less<>> definitions_;
    mutable std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> assets_;
};

}  // namespace hedgerow
