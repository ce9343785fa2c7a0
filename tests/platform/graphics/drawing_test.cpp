/*
 * Assembles small drawings from uses and extensions and compares the resulting SVG text exactly.
 */
#include "platform/graphics/drawing.h"

#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace hedgerow {
namespace {

// Each call builds its own folder, in which base.svg offers group a with a rect, a hidden b and an
// empty c.
std::string assembled(const std::string& svg) {
    TemporaryFolder content;
    content.write(
        "base.svg",
        R"(<svg viewBox="0 0 9 9"><g id="a"><rect/></g><g id="b" display="none"/><g id="c"/></svg>)");
    content.write("own.svg", svg);
    return Drawing::load(Library(content.path()), "own").svg;
}

TEST(Drawing, AUseBecomesAShownCopyWithoutIds) {
    // The copy of b loses its id and its display setting. The second use points at x, itself a
    // use, so the copies nest.
    EXPECT_EQ(assembled(R"(<svg><use id="x" href="base#b"/><use href="#x" fill="red"/></svg>)"),
              R"(<svg><g id="x"><g/></g><g fill="red"><g><g/></g></g></svg>)");
}

// The new a takes the old one's place and loses its rect, b is dropped, y goes before c, and z,
// without a place given, goes last.
TEST(Drawing, AnExtensionReplacesInsertsAndDropsGroups) {
    EXPECT_EQ(
        assembled(
            R"(<svg data-extends="base" data-without="b"><g id="z"/><g id="a"/><g id="y" data-before="c"/></svg>)"),
        R"(<svg data-extends="base" data-without="b" viewBox="0 0 9 9">)"
        R"(<g id="a"/><g id="y" data-before="c"/><g id="c"/><g id="z"/></svg>)");
}

TEST(Drawing, RefusesCyclesAndMissingGroups) {
    for (const char* svg : {R"(<svg data-extends="own"/>)", R"(<svg><g id="a"><use href="#a"/></g></svg>)",
                            R"(<svg><use href="base#nothing"/></svg>)", R"(<svg><g></svg>)",
                            R"(<svg data-extends="base"><g id="x" data-after="nothing"/></svg>)"}) {
        EXPECT_THROW(assembled(svg), ContentError) << svg;
    }
}

}  // namespace
}  // namespace hedgerow
