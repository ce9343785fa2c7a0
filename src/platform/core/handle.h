#pragma once

#include <memory>
#include <stdexcept>

namespace hedgerow {

/// Base of everything that a Handle can refer to; a copy has an identity of its own.
class Tracked {
protected:
    Tracked() = default;
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() = default;

private:
    template <class T>
    friend class Handle;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

/// A weak reference that reads as empty once its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) life_ = static_cast<const Tracked*>(target)->life_;
    }

    T* get() const { return life_.expired() ? nullptr : target_; }
    operator T*() const { return get(); }

    /// Following an empty handle throws; the frame logs it as an error and goes on.
    T& operator*() const {
        if (life_.expired()) throw std::logic_error("an empty reference was followed");
        return *target_;
    }
    T* operator->() const { return &**this; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace hedgerow
