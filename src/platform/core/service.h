#pragma once

#include <utility>

namespace hedgerow {

/// Base of what the running game has exactly one of; the newest living instance is the current one.
template <class T>
class Service {
public:
    static T& current() { return static_cast<T&>(*current_); }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() : outer_(std::exchange(current_, this)) {}
    ~Service() { current_ = outer_; }

private:
    static inline Service* current_ = nullptr;
    Service* outer_;
};

}  // namespace hedgerow
