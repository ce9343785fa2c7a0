#pragma once

namespace hedgerow {

/// What a level asks of the host's advertisements and of the gift box; the front end implements it.
class Advertising {
public:
    virtual void show_interstitial() = 0;
    virtual void show_panel_interstitial() = 0;
    /// An interstitial or the gift box, by the host's region answer.
    virtual void show_interstitial_or_gift() = 0;

    /// Set once, before the game runs.
    static inline Advertising* provider = nullptr;

protected:
    ~Advertising() = default;
};

/// Makes one of the requests above; without a provider a level simply has no advertisements.
inline void advertise(void (Advertising::*request)()) {
    if (Advertising::provider) (Advertising::provider->*request)();
}

}  // namespace hedgerow
