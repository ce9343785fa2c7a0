#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/scene/fields.h"

namespace hedgerow {

/// A method of one component, called with an argument that arrived as text.
using Method = std::function<void(const std::string& argument)>;

/// Throws unless the whole text is a whole number.
int whole_number_argument(const std::string& argument);

/// The search for a component's method by its name.
struct MethodSearch {
    std::string_view wanted;
    Method found;

    /// A method takes nothing, a whole number or a text.
    template <class Self, class Pointer>
    void offer(std::string_view name, Self* self, Pointer method) {
        if (name != wanted) return;
        found = [self, method]([[maybe_unused]] const std::string& argument) {
            if constexpr (std::is_invocable_v<Pointer, Self*>) {
                (self->*method)();
            } else if constexpr (std::is_invocable_v<Pointer, Self*, int>) {
                (self->*method)(whole_number_argument(argument));
            } else {
                (self->*method)(argument);
            }
        };
    }
};

/// Lists the methods that buttons, clips and the host may call by name, besides those of `Base`.
#define METHODS(Base, ...)                                  \
    void offer_methods(MethodSearch& search) override {     \
        Base::offer_methods(search);                        \
        using Self = std::remove_pointer_t<decltype(this)>; \
        HEDGEROW_RESCAN(HEDGEROW_OFFER_EACH(__VA_ARGS__))   \
    }

// The preprocessor cannot recurse, so each rescan unrolls one more name; these allow for 64.
#define HEDGEROW_OFFER_EACH(name, ...)      \
    search.offer(#name, this, &Self::name); \
    __VA_OPT__(HEDGEROW_OFFER_REST HEDGEROW_PARENTHESES(__VA_ARGS__))
#define HEDGEROW_OFFER_REST() HEDGEROW_OFFER_EACH
#define HEDGEROW_PARENTHESES ()
#define HEDGEROW_RESCAN(...) HEDGEROW_RESCAN_16(HEDGEROW_RESCAN_16(HEDGEROW_RESCAN_16(__VA_ARGS__)))
#define HEDGEROW_RESCAN_16(...) \
    HEDGEROW_RESCAN_4(HEDGEROW_RESCAN_4(HEDGEROW_RESCAN_4(HEDGEROW_RESCAN_4(__VA_ARGS__))))
#define HEDGEROW_RESCAN_4(...) \
    HEDGEROW_RESCAN_1(HEDGEROW_RESCAN_1(HEDGEROW_RESCAN_1(HEDGEROW_RESCAN_1(__VA_ARGS__))))
#define HEDGEROW_RESCAN_1(...) __VA_ARGS__

/// A call bound in content, written `object.method` or `object.method(argument)`; `.method` is on the own
/// object.
struct Binding {
    Handle<Object> target;
    std::string method;
    std::string argument;

    void operator()() const;
};

template <>
struct Codec<Binding> {
    static Binding read(const Node& node, const Resolver& resolver);
    static Value show(const Binding& binding) { return {binding.method}; }
    static void relink(Binding& binding, const Twins& twins);
};

}  // namespace hedgerow
