#pragma once

#include <string>

#include "platform/host/host.h"

namespace hedgerow {

/// The host on a desktop: it shows no advertisements and uses no network.
class DesktopHost final : public Host {
public:
    /// `region` is its answer to the region check.
    explicit DesktopHost(std::string region) : region_(std::move(region)) {}

private:
    void perform(std::string_view method) override;

    std::string region_;
};

}  // namespace hedgerow
