/*
 * Reads a binding from text such as "Shop.Buy(3)", checks at once that the object has the method,
 * and sends it when the binding is called. In a copied template, relinking moves the target to the
 * copy.
 */
#include "platform/scene/methods.h"

#include <charconv>

#include "platform/core/log.h"
#include "platform/scene/object.h"

namespace hedgerow {

int whole_number_argument(const std::string& argument) {
    int number = 0;
    const char* end = argument.data() + argument.size();
    const std::from_chars_result result = std::from_chars(argument.data(), end, number);
    // Text left over, as in "12a", is refused, and so are empty text, a leading "+" and numbers
    // too large for an int.
    if (result.ec != std::errc{} || result.ptr != end) {
        throw std::invalid_argument(fmt::format("'{}' is not a whole number", argument));
    }
    return number;
}

void Binding::operator()() const {
    if (target) target->send(method, argument);
}

Binding Codec<Binding>::read(const Node& node, const Resolver& resolver) {
    const std::string& text = node.text();
    const std::size_t dot = text.find('.');
    const std::size_t open = text.find('(');
    // A dot inside the argument does not count: "Buy(1.5)" is refused because its parenthesis
    // comes first.
    if (dot == text.npos || open < dot || (open != text.npos && !text.ends_with(')'))) {
        node.fail("expected object.method or object.method(argument)");
    }
    Node object_name = node;
    object_name.scalar = dot == 0 ? "." : text.substr(0, dot);

    // In "Shop.Buy(3)" the dot is at 4 and the parenthesis at 8, giving a method of 3 characters.
    // Without a parenthesis the length is huge and substr stops at the end.
    Binding binding{&resolver.object(object_name), text.substr(dot + 1, open - dot - 1)};
    if (open != text.npos) binding.argument = text.substr(open + 1, text.size() - open - 2);
    if (!binding.target->receives(binding.method)) {
        node.fail(fmt::format("'{}' has no method '{}'", binding.target->name(), binding.method));
    }
    return binding;
}

void Codec<Binding>::relink(Binding& binding, const Twins& twins) {
    Codec<Handle<Object>>::relink(binding.target, twins);
}

}  // namespace hedgerow
