/*
 * Assembling one SVG happens entirely in the Assembly constructor: it parses the file, merges in
 * the drawing it extends, then replaces each use with a copy of what it names. A base or a lender
 * is built the same way by a nested Assembly, so what arrives from it is already self-contained.
 * The chain of names handed down makes a circular borrowing fail instead of recursing for ever.
 * Afterwards text() and groups() just read the finished document, which Drawing::load packs
 * together.
 */
#include "platform/graphics/drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>

namespace hedgerow {
namespace {

using Element = pugi::xml_node;

Element find_id(Element root, std::string_view id) {
    return root.find_node([id](Element element) { return id == element.attribute("id").value(); });
}

void strip_ids(Element element) {
    element.remove_attribute("id");
    // Ids must go at every depth, or a later search by id could find a copy instead of its
    // original.
    for (const Element child : element.children()) strip_ids(child);
}

/// One SVG file while it is being made self-contained.
class Assembly {
public:
    /// `borrowers` are the drawings that wait for this one.
    Assembly(const Library& library, const std::string& name, std::vector<std::string> borrowers = {})
        : library_(library), name_(name), chain_(std::move(borrowers)) {
        // Checked before the file is read, which ends the recursion. If a extends b and b uses
        // a#x, the chain is a, b when a comes up again, and that third Assembly throws.
        if (std::ranges::count(chain_, name) > 0) fail("it borrows from itself");
        chain_.push_back(name);
        parse(library.read_file(name + ".svg"));
        // Extending comes before the uses are written out, so that a use can name a group that
        // came from the base.
        if (const pugi::xml_attribute base = root().attribute("data-extends")) extend(base.value());
        write_out_uses(root());
    }

    std::string text() const {
        std::ostringstream out;
        document_.save(out, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(out).str();
    }

    std::vector<Drawing::Group> groups() const {
        static const std::set<std::string_view> undrawn{"defs", "title", "desc"};
        std::vector<Drawing::Group> found;
        for (const Element element : root().children()) {
            const std::string_view display = element.attribute("display").value();
            // A missing display attribute reads as an empty string, so the group counts as shown.
            if (!undrawn.contains(element.name()))
                found.push_back({element.attribute("id").value(), display != "none"});
        }
        return found;
    }

private:
    Element root() const { return document_.child("svg"); }

    [[noreturn]] void fail(std::string_view problem) const {
        throw ContentError(fmt::format("{}.svg: {}", name_, problem));
    }

    void parse(const std::string& text) {
        const pugi::xml_parse_result result = document_.load_string(text.c_str());
        if (result) return;
        const auto line =
            std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n') + 1;
        throw ContentError(fmt::format("{}.svg:{}: {}", name_, line, result.description()));
    }

    Element top_level(const char* id) const {
        // Looks at direct children of the root only, so the id of a nested group fails here.
        const Element group = root().find_child_by_attribute("id", id);
        if (!group) fail(fmt::format("there is no group '{}'", id));
        return group;
    }

    /// Starts from the other drawing's groups and sets the own ones among them.
    void extend(const std::string& base_name) {
        const Assembly base(library_, base_name, chain_);
        const std::vector<Element> own(root().begin(), root().end());
        for (const pugi::xml_attribute attribute : base.root().attributes()) {
            // An inherited data-without would be applied a second time, to groups that the base
            // has already dropped, and top_level would throw.
            const bool inherited = !std::string_view(attribute.name()).starts_with("data-");
            if (inherited && !root().attribute(attribute.name())) root().append_copy(attribute);
        }
        // The own elements wait in a second document because remove_children destroys the nodes
        // that the handles in own point to.
        pugi::xml_document aside;
        for (const Element element : own) aside.append_copy(element);
        root().remove_children();
        for (const Element element : base.root().children()) root().append_copy(element);

        // Removal precedes placing, so the listed ids refer to the base's groups, and an own group
        // may reuse a removed id.
        std::istringstream unwanted(root().attribute("data-without").value());
        for (std::string id; unwanted >> id;) root().remove_child(top_level(id.c_str()));
        // Placed in file order, so an element can be positioned by one placed before it. Two in a
        // row with data-after="a" end up reversed, each directly behind a.
        for (const Element element : aside.children()) place(element);
    }

    void place(Element element) {
        // Looked up before the insertion, since afterwards the search could return the new copy.
        const Element namesake = root().find_child_by_attribute("id", element.attribute("id").value());
        if (const pugi::xml_attribute before = element.attribute("data-before")) {
            root().insert_copy_before(element, top_level(before.value()));
        } else if (const pugi::xml_attribute after = element.attribute("data-after")) {
            root().insert_copy_after(element, top_level(after.value()));
        } else if (namesake) {
            // Takes over the namesake's depth: own b over the base's a b c gives a, new b, c.
            root().insert_copy_after(element, namesake);
        } else {
            root().append_copy(element);
        }
        // Comes last because the namesake may be the anchor of the insertion. Without a namesake
        // the handle is null and nothing is removed.
        root().remove_child(namesake);
    }

    void write_out_uses(Element element) {
        if (std::string_view(element.name()) != "use") {
            // Children can be rewritten during the loop because write_out renames the use in place
            // and leaves its siblings linked.
            for (const Element child : element.children()) write_out_uses(child);
        } else if (begun_uses_.insert(element).second) {
            write_out(element);
        } else {
            // A finished use is called g by now and takes the first branch, so only one still
            // being written out gets here.
            fail("a <use> holds itself");
        }
    }

    /// Turns the `<use>` into a group around a copy of what it names.
    void write_out(Element use) {
        const std::string href = use.attribute("href").value();
        // "#leaf" has its hash at 0 and names something in the same file; "plants/oak#leaf"
        // borrows leaf from plants/oak.
        const std::size_t hash = href.find('#');
        if (hash == std::string::npos) fail("a <use> needs href=\"#id\" or href=\"path#id\"");
        // The element becomes a g, on which x and y have no effect.
        if (use.attribute("x") || use.attribute("y")) fail("a <use> is moved by its transform");

        pugi::xml_document aside;
        const std::string id = href.substr(hash + 1);
        if (hash == 0) {
            const Element original = find_id(root(), id);
            // Expands the original first, so that the copy holds no use any more. A null original
            // passes through harmlessly and is reported below.
            write_out_uses(original);
            aside.append_copy(original);
        } else {
            // The lender's document ends with this block, hence the copy in aside.
            const Assembly lender(library_, href.substr(0, hash), chain_);
            aside.append_copy(find_id(lender.root(), id));
            borrow_definitions(lender);
        }
        if (!aside.first_child()) fail(fmt::format("there is no '{}' to use", href));

        use.set_name("g");
        use.remove_attribute("href");
        Element copy = use.append_copy(aside.first_child());
        // A hidden group can serve as a stencil: its copy shows, while hidden parts inside it stay
        // hidden.
        copy.remove_attribute("display");
        strip_ids(copy);
    }

    /// What is borrowed may be filled with the lender's gradients.
    void borrow_definitions(const Assembly& lender) {
        // Several uses of one lender bring its gradients over once.
        if (!lenders_.insert(lender.name_).second) return;
        for (const Element definitions : lender.root().children("defs")) {
            for (const Element definition : definitions.children()) {
                if (std::string_view(definition.name()).ends_with("Gradient")) {
                    // Gradients keep their ids, since fills refer to them. Those the lender
                    // borrowed itself sit in its own top-level defs and are passed on too.
                    root().prepend_child("defs").append_copy(definition);
                }
            }
        }
    }

    const Library& library_;
    std::string name_;
    std::vector<std::string> chain_;
    std::set<std::string> lenders_;
    // Handles into document_, which stay valid when the element is renamed.
    std::set<Element> begun_uses_;
    pugi::xml_document document_;
};

}  // namespace

Drawing Drawing::load(const Library& library, const std::string& name) {
    const Assembly assembly(library, name);
    return {name, assembly.text(), assembly.groups()};
}

}  // namespace hedgerow
