/*
 * Serves settings from a map in memory and saves changes later in batches. The constructor reads
 * the file into `values_` once, and the getters look there alone. `set` and `erase` change the map
 * at once and note the key in `pending_`; `commit` passes both to the file, and `pending_` is
 * emptied when the write succeeds. If the file cannot be opened, `file_` stays empty and play goes
 * on in memory, with changes left pending.
 */
#include "platform/settings/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/notices.h"
#include "platform/settings/settings_file.h"

namespace hedgerow {
namespace {

namespace fs = std::filesystem;
using Trouble = SettingsFile::Trouble;

// Counted in calls of `commit`: after a failed write the next 179 return early and the 180th tries
// again.
constexpr int frames_between_retries = 180;

std::string_view for_the_player(Trouble trouble) {
    switch (trouble) {
        case Trouble::damaged:
            return "存档文件已损坏";
        case Trouble::locked:
            return "存档正被其他程序占用";
        case Trouble::read_only:
            return "存档文件或其文件夹是只读的";
        case Trouble::disk_full:
            return "磁盘空间已满";
        case Trouble::inaccessible:
            break;
    }
    return "无法读写存档文件夹";
}

/// Gives the file a name that nothing has yet.
fs::path move_aside(const fs::path& file) {
    for (int number = 1;; ++number) {
        const fs::path aside = fmt::format("{}.damaged-{}", file.string(), number);
        // `fs::rename` would silently replace an existing file, so a taken number is passed over:
        // with damaged-1 there, the file becomes damaged-2. `symlink_status` also counts a link
        // whose target is gone.
        if (fs::exists(fs::symlink_status(aside))) continue;
        fs::rename(file, aside);
        return aside;
    }
}

// An int or a string always passes; `SettingsFile` hands over a NaN for a value that it cannot
// represent.
bool is_sound(const Settings::Stored& value) {
    const float* number = std::get_if<float>(&value);
    return !number || std::isfinite(*number);
}

}  // namespace

Settings::Settings(const std::string& folder) : in_memory_(folder.empty()) {
    if (in_memory_) return;
    const auto play_without_file = [&](Trouble trouble, const char* detail) {
        file_.reset();
        log_error("cannot open the settings in {}: {}", folder, detail);
        notices().post(fmt::format("{}。可以照常游戏，但本次的进度不会保存。", for_the_player(trouble)));
    };
    try {
        open(folder);
    } catch (const SettingsFile::Error& error) {
        play_without_file(error.trouble, error.what());
    } catch (const fs::filesystem_error& error) {
        play_without_file(Trouble::inaccessible, error.what());
    }
}

// Ignores the retry countdown of `commit`, since this is the last chance to save.
Settings::~Settings() {
    if (file_ && !saved()) write_pending();
}

std::string Settings::default_folder() {
    const char* data_home = std::getenv("XDG_DATA_HOME");
    if (data_home && fs::path(data_home).is_absolute()) return fs::path(data_home) / "hedgerow";
    const char* home = std::getenv("HOME");
    // Without HOME the save would land wherever the game happened to be started.
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user && user->pw_dir ? user->pw_dir : ".";
    }
    return fs::path(home) / ".local/share/hedgerow";
}

void Settings::open(const std::string& folder) {
    fs::create_directories(folder);
    const fs::path path = fs::absolute(folder) / "settings.db";
    try {
        file_ = std::make_unique<SettingsFile>(path);
        values_ = file_->read();
    } catch (const SettingsFile::Error& error) {
        if (error.trouble != Trouble::damaged) throw;
        // The old file must be closed first: its folder lock would make the new `SettingsFile`
        // below fail as `locked`, even within one process. `values_` is still empty, because the
        // error came before its assignment.
        file_.reset();
        const fs::path aside = move_aside(path);
        log_error("the settings are damaged ({}) and were moved to {}", error.what(), aside.string());
        notices().post(
            fmt::format("存档文件已损坏，已另存为 {}。游戏将使用新的存档。", aside.filename().string()));
        file_ = std::make_unique<SettingsFile>(path);
    }
}

const Settings::Stored* Settings::find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

std::vector<std::string> Settings::keys_beginning(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys with a common prefix are neighbours in the sorted map, so the walk ends at the first
    // that differs: "a." picks "a.1" and "a.2" out of "a", "a.1", "a.2" and "b".
    for (auto entry = values_.lower_bound(prefix); entry != values_.end() && entry->first.starts_with(prefix);
         ++entry) {
        keys.push_back(entry->first);
    }
    return keys;
}

// A missing key is normal and goes unreported. Nothing is converted: an int asked for as a float
// counts as unusable.
template <class T>
const T* Settings::usable(std::string_view key) const {
    const Stored* stored = find(key);
    if (!stored) return nullptr;
    if (std::holds_alternative<T>(*stored) && is_sound(*stored)) return &std::get<T>(*stored);
    report_unusable(key);
    return nullptr;
}

void Settings::report_unusable(std::string_view key) const {
    if (!reported_.emplace(key).second) return;
    log_error("the stored setting '{}' holds an unusable value", key);
    notices().post("存档中有无法识别的数据，已改用默认值。");
}

int Settings::get_int(std::string_view key, int fallback) const {
    const int* value = usable<int>(key);
    return value ? *value : fallback;
}

int Settings::get_int(std::string_view key, int fallback, int lowest, int highest) const {
    const int* value = usable<int>(key);
    if (!value) return fallback;
    if (*value >= lowest && *value <= highest) return *value;
    report_unusable(key);
    return fallback;
}

float Settings::get_float(std::string_view key, float fallback) const {
    const float* value = usable<float>(key);
    return value ? *value : fallback;
}

std::string Settings::get_string(std::string_view key, std::string_view fallback) const {
    const std::string* value = usable<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Settings::set(std::string_view key, Stored value) {
    // An equal value causes no write. The type counts too: an int 1 replaces a float 1 and is
    // saved.
    if (const Stored* old = find(key); old && *old == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    pending_.emplace(key);
}

void Settings::erase(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) return;
    // A key in `pending_` that is missing from `values_` tells `SettingsFile::write` to delete its
    // row.
    pending_.emplace(key);
    values_.erase(found);
}

void Settings::commit() {
    if (in_memory_) pending_.clear();
    if (saved() || !file_) return;
    if (failing_ && --frames_until_retry_ > 0) return;
    write_pending();
}

// Needs an open file. `std::exchange` limits the notices to changes of state: one when writing
// starts to fail, one when it works again. The countdown is set before the early return, so that a
// repeated failure also waits its full length.
void Settings::write_pending() {
    try {
        file_->write(pending_, values_);
        pending_.clear();
        if (std::exchange(failing_, false)) notices().post("存档已恢复正常，进度已保存。");
    } catch (const SettingsFile::Error& error) {
        frames_until_retry_ = frames_between_retries;
        if (std::exchange(failing_, true)) return;
        log_error("cannot write the settings: {}", error.what());
        notices().post(
            fmt::format("{}，进度未能保存。可以继续游戏，稍后会自动重试。", for_the_player(error.trouble)));
    }
}

}  // namespace hedgerow
