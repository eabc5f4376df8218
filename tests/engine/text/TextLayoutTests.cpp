/*
 * Checks rich-text parsing, glyph rasterising and text layout through the results they hand back.
 * The layout tests share two helpers that set the text first and arrange it second, so a test
 * states just a text, a box and a style. Many expected widths are measured with the same layout
 * code instead of being written down as pixels.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {

namespace {

// Best fit is off unless a test passes its own style, so glyphs keep the style's size and widths
// can be compared. Passing {} brings back the defaults of TextStyle.
TextLayout Arranged(std::string_view text, Vector2 size, const TextStyle& style = {.BestFit = false}) {
    TextLayout layout;
    layout.SetText(text, style);
    layout.Arrange(Rect::FromMinMax({}, size));
    return layout;
}

// A box of zero width sets no limit to wrap against, so the text stays on one line and its bounds
// are its natural width.
float WidthOf(std::string_view text) {
    return Arranged(text, {}).Bounds().Width;
}

TEST(TextLayoutTest, PairsAreKernedWithinWords) {
    // The margin of 1 makes the pair clearly tighter than its letters set apart, beyond what
    // rounding could explain.
    EXPECT_LT(WidthOf("To"), WidthOf("T") + WidthOf("o") - 1);
    EXPECT_LT(WidthOf("Га"), WidthOf("Г") + WidthOf("а") - 1);
    EXPECT_FLOAT_EQ(WidthOf("HH"), WidthOf("H") * 2);
    EXPECT_FLOAT_EQ(WidthOf("T "), WidthOf("T"));
}

TEST(RichTextTest, KnownTagsVanishAndAllElseStays) {
    // Surplus closing tags vanish, while tags with an unknown name or a bad value stay as text. A
    // UTF-8 sequence cut short becomes one replacement character.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><I>b</I><style=red>c</style>", "abc"},
        {"<color=red>a<color=#0f0>b</color></color></color>", "ab"},
        {"<color=\"#00ff00\">a", "a"},
        {"<color=#12>a <color=nope> <style=nope> <u>", "<color=#12>a <color=nope> <style=nope> <u>"},
        {"1 < 2 <b>и</b> 3 > 2 <", "1 < 2 и 3 > 2 <"},
        {"<sprite name=\"Coin\">5", "5"},
        {"cut \xd0", "cut \uFFFD"},
    };
    for (const auto& [text, plain] : cases) {
        RichText rich;
        rich.Parse(text);
        EXPECT_EQ(rich.Plain(), plain);
    }
}

TEST(RichTextTest, StylesNestAndCanBeSwitchedOff) {
    RichText rich;
    // Closing the inner color returns to the outer one: a is red, b blue and bold, c red and still
    // bold, d plain.
    rich.Parse("<color=red>a<b><color=#00f>b</color>c</b></color>d");
    ASSERT_EQ(rich.Characters.size(), 4u);
    EXPECT_EQ(rich.Characters[1].Color, Color::Blue);
    EXPECT_EQ(rich.Characters[2].Color, Color::Red);
    EXPECT_TRUE(rich.Characters[2].Bold);
    EXPECT_FALSE(rich.Characters[3].Color || rich.Characters[3].Bold);

    rich.Parse("<b>a</b>", false);
    EXPECT_EQ(rich.Plain(), "<b>a</b>");
}

TEST(RichTextTest, AnEscapedNameIsDrawnAsWrittenInsideTheMarkupAroundIt) {
    const std::string names[] = {
        "<color=red>Red</color>", "<sprite name=\"Coin\"><b>Bold", "</color></style><lt>", "a<<b>>", "Bob",
    };
    for (const std::string& name : names) {
        RichText rich;
        rich.Parse("<color=#00f>" + RichText::Escape(name) + "</color>!");
        EXPECT_EQ(rich.Plain(), name + "!") << name;
        EXPECT_TRUE(rich.Icons.empty()) << name;
        // The names are ASCII, so a byte index is also a character index here.
        for (size_t index = 0; index < name.size(); ++index) {
            EXPECT_EQ(rich.Characters[index].Color, Color::Blue) << name << " at " << index;
            EXPECT_FALSE(rich.Characters[index].Bold) << name << " at " << index;
        }
        // The exclamation mark follows the real closing tag, so a color left on it would mean the
        // name had upset the nesting.
        EXPECT_FALSE(rich.Characters.back().Color) << name;
    }
}

TEST(FontTest, FallsBackForWhatRobotoLacks) {
    const Glyph latin = Font::Find(U'A', FontWeight::Black, false);
    const Glyph star = Font::Find(U'★', FontWeight::Black, false);
    EXPECT_EQ(Font::Find(U'Ж', FontWeight::Black, false).Face, latin.Face);
    EXPECT_NE(star.Face, latin.Face);
    // Glyph index 0 is a font's missing-glyph box, so the fallback face must really contain the
    // star.
    EXPECT_NE(star.Index, 0);
}

TEST(FontTest, AnOutlineHoldsItsGlyphAndStaysInsideThePicture) {
    const GlyphBitmap bitmap = Font::Rasterise(Font::Find(U'e', FontWeight::Black, false), 48, 5);
    ASSERT_EQ(bitmap.Outline.size(), bitmap.Fill.size());
    // Compared pixel by pixel, the outline is at least as opaque as the fill, so no part of the
    // glyph sticks out of it.
    EXPECT_TRUE(std::ranges::equal(bitmap.Outline, bitmap.Fill, std::greater_equal()));
    EXPECT_GT(std::ranges::count(bitmap.Outline, 255), 2 * std::ranges::count(bitmap.Fill, 255));
    // The first Width values are one edge row; being empty, it shows the outline was not cut off
    // there.
    EXPECT_EQ(*std::max_element(bitmap.Outline.begin(), bitmap.Outline.begin() + bitmap.Width), 0);
}

TEST(TextLayoutTest, BreaksAtSpacesHyphensAndOnlyThenInsideWords) {
    EXPECT_EQ(Arranged("one two", {WidthOf("one two"), 0}).LineCount(), 1);
    // Character 4 is the t of "two", which moves down whole. In "onetwo" it is the w, which stays
    // because just the last letter moves.
    EXPECT_EQ(Arranged("one two", {WidthOf("one tw"), 0}).Characters()[4].Line, 1);
    EXPECT_EQ(Arranged("one-two", {WidthOf("one-tw"), 0}).Characters()[4].Line, 1);
    EXPECT_EQ(Arranged("onetwo", {WidthOf("onetw"), 0}).Characters()[4].Line, 0);
    EXPECT_EQ(Arranged("abc", {1, 0}).LineCount(), 3);
    // The empty line counts, and so does the one after the final break: a, nothing, b, nothing.
    EXPECT_EQ(Arranged("a\n\nb\n", {}).LineCount(), 4);
    EXPECT_EQ(Arranged("", {}).LineCount(), 0);
}

TEST(TextLayoutTest, AlignsWithoutTrailingSpaces) {
    const TextLayout layout = Arranged("ab  ", {300, 200}, {.Align = Alignment::BottomRight});
    EXPECT_NEAR(layout.Characters()[0].Pen.X, 300 - WidthOf("ab"), 0.01f);
    EXPECT_NEAR(layout.Bounds().Y, 0, 0.01f);
    EXPECT_FALSE(layout.Characters()[2].IsVisible);
}

TEST(TextLayoutTest, BestFitShrinksAWordRatherThanBreakItAndReportsWhenItCannot) {
    // The width is measured at the default size of 40, so a box 0.85 times as wide asks for 40 *
    // 0.85 = 34.
    const TextLayout shrunk = Arranged("Equipment", {WidthOf("Equipment") * 0.85f, 500}, {});
    EXPECT_EQ(shrunk.LineCount(), 1);
    EXPECT_NEAR(shrunk.FittedSize(), 34, 0.5f);
    EXPECT_FALSE(shrunk.Overflows());

    const TextLayout crammed = Arranged("Equipment", {40, 40}, {});
    EXPECT_EQ(crammed.FittedSize(), TextStyle().MinSize);
    EXPECT_TRUE(crammed.Overflows());
}

TEST(TextLayoutTest, AnEllipsisKeepsTheTextInsideItsBox) {
    for (const bool wrap : {false, true}) {
        const TextStyle style = {.BestFit = false, .Wrap = wrap, .Ellipsis = true};
        const TextLayout layout = Arranged("a rather long name\n\nof a clan", {200, 100}, style);
        // The breaks in the text alone make three lines, so the last is dropped with or without
        // wrapping. Its characters stay in the list but are marked invisible.
        EXPECT_EQ(layout.LineCount(), 2);
        EXPECT_LE(layout.Bounds().Width, 200.5f);
        EXPECT_FALSE(layout.Characters().back().IsVisible);
    }
}

}

}
