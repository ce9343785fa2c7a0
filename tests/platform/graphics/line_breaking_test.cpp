/*
 * Breaks text with every letter one unit wide, so a width is simply a number of letters, and
 * compares the resulting lines.
 */
#include "platform/graphics/line_breaking.h"

#include <gtest/gtest.h>

namespace hedgerow {
namespace {

TEST(LineBreaking, BreaksWhereAReaderExpects) {
    const struct {
        const char* text;
        float width;
        std::vector<std::u32string> lines;
    } cases[] = {
        {"一二三四五", 3, {U"一二三", U"四五"}},  {"一二三四五", 0, {U"一二三四五"}},
        {"一二三。四", 3, {U"一二", U"三。四"}},  {"一二（三）", 3, {U"一二", U"（三）"}},
        {"每隔24.5秒", 5, {U"每隔", U"24.5秒"}},  {"one two  six", 3, {U"one", U"two", U"six"}},
        {"一二\n\n三", 2, {U"一二", U"", U"三"}}, {"12345", 3, {U"123", U"45"}},
        {"一二", 0.5f, {U"一", U"二"}},
    };
    // A full stop may not begin a line nor an opening bracket end one, and 24.5秒 stays whole.
    // 12345 is cut since it has no better place, and a width of 0.5 still takes one letter per
    // line.
    for (const auto& [text, width, expected] : cases) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : break_lines(text, width, [](char32_t) { return 1.0f; })) {
            lines.push_back(line.letters);
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST(LineBreaking, AVeryLongParagraphBreaksIntoAllItsLines) {
    std::string text;
    for (int letter = 0; letter < 300'000; ++letter) text += "一";
    const std::vector<TextLine> lines = break_lines(text + "\n二", 3, [](char32_t) { return 1.0f; });
    // 300,000 letters at three per line give 100,000 lines, and the text after the line break adds
    // one.
    ASSERT_EQ(lines.size(), 100'001u);
    EXPECT_EQ(lines[99'999].letters, U"一一一");
    EXPECT_EQ(lines.back().letters, U"二");
}

}  // namespace
}  // namespace hedgerow
