#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/service.h"

namespace hedgerow {

class SettingsFile;

/// What the game remembers between runs, by key. Trouble with the file is told through the Notices.
class Settings : public Service<Settings> {
public:
    using Stored = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Stored, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// With an empty `folder` everything stays in memory.
    explicit Settings(const std::string& folder);
    ~Settings();

    /// The game's place in the user's XDG data folder.
    static std::string default_folder();

    // A value of another type, or a float that is not finite, reads as the fallback and is reported once.
    int get_int(std::string_view key, int fallback = 0) const;
    /// So is a whole number outside `lowest` to `highest`, which no run of the game could have stored.
    int get_int(std::string_view key, int fallback, int lowest, int highest) const;
    float get_float(std::string_view key, float fallback = 0) const;
    std::string get_string(std::string_view key, std::string_view fallback = "") const;
    /// The value as it is stored, if there is one.
    const Stored* find(std::string_view key) const;
    /// The stored keys that begin so, in order.
    std::vector<std::string> keys_beginning(std::string_view prefix) const;

    void set_int(std::string_view key, int value) { set(key, value); }
    void set_float(std::string_view key, float value) { set(key, value); }
    void set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }
    void erase(std::string_view key);

    /// Writes all changes or none; the engine calls it at the end of each frame.
    /// After a failure they stay pending and are tried again every few seconds.
    void commit();
    /// Whether every change so far has been written.
    bool saved() const { return pending_.empty(); }

private:
    void open(const std::string& folder);
    void write_pending();
    void set(std::string_view key, Stored value);
    template <class T>
    const T* usable(std::string_view key) const;
    void report_unusable(std::string_view key) const;

    Values values_;
    Keys pending_;
    mutable Keys reported_;
    std::unique_ptr<SettingsFile> file_;  // Empty also when it could not be read, so it is never overwritten.
    bool in_memory_;
    bool failing_ = false;
    int frames_until_retry_ = 0;
};

inline Settings& settings() {
    return Settings::current();
}

}  // namespace hedgerow
