#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/settings/settings.h"

namespace hedgerow {

/// What random play has written into the save of one profile, and so which errors are the game rightly
/// refusing it. It lives as long as the profile does, across the runs and restarts on it, since a value
/// written in one run may be read in the next.
class Meddling {
public:
    void wrote(std::string_view key, const Settings::Stored& value);

    /// An error that names a stored setting is explained if that key was written here; damage to the endless
    /// save, if one of its keys was; a missing template, if its name is built from a text written here.
    bool explains(std::string_view error) const;

private:
    std::set<std::string, std::less<>> keys_;
    std::set<std::string, std::less<>> texts_;
};

/// Sorts the errors logged while it lives by whether the meddling explains them.
class ErrorSorter {
public:
    explicit ErrorSorter(const Meddling& meddling);

    int explained() const { return explained_; }
    /// The first of them, to show what they were; empty if there were none.
    const std::string& first_explained() const { return first_explained_; }
    /// Each of these fails the run.
    const std::vector<std::string>& unexplained() const { return unexplained_; }

private:
    void sort(std::string_view error);

    const Meddling& meddling_;
    int explained_ = 0;
    std::string first_explained_;
    std::vector<std::string> unexplained_;
    ErrorListener listener_;
};

}  // namespace hedgerow
