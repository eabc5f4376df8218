/*
 * Checks the text layer: numbers, dates and time spans turned into text by patterns, placeholders
 * filled, and text read back into values. Most checks compare whole strings, so rounding, padding
 * and separators are all pinned at once. The device locale is state shared between tests, so the
 * test that changes it also puts it back. Parsers report bad input with an empty result, while
 * impossible DateTime values throw.
 */
#include "engine/format/DateTime.h"
#include "engine/format/Locale.h"
#include "engine/format/Text.h"
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Format, WritesNumbersAsTheirPatternsAsk) {
    // Each row is a value, a pattern and the expected text. Halves round away from zero here, so
    // 2.5 under F0 gives 3. D3 counts digits without the sign, so -7 becomes -007. A value that
    // rounds to zero loses its minus, as -0.04 does under F1. INT64_MIN is there because its
    // magnitude does not fit in an int64_t, so it cannot simply be negated.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {{7, "D2", "07"},
                                                                          {-7, "D3", "-007"},
                                                                          {INT64_MIN, "D", "-9223372036854775808"},
                                                                          {255, "X4", "00FF"},
                                                                          {12, "F1", "12.0"},
                                                                          {2.5f, "F0", "3"},
                                                                          {0.15f, "F1", "0.2"},
                                                                          {999.96, "F1", "1000.0"},
                                                                          {-0.04f, "F1", "0.0"},
                                                                          {0.006, "F2", "0.01"},
                                                                          {1234567, "N0", "1,234,567"},
                                                                          {0.256f, "P0", "26 %"},
                                                                          {0, "P0", "0 %"},
                                                                          {1.5f, "0.##", "1.5"},
                                                                          {2.0f, "0.#", "2"},
                                                                          {0.5, "#.0", ".5"},
                                                                          {42.4f, " ##0", " 42"},
                                                                          {1500, "#,##0", "1,500"},
                                                                          {0.1f, "", "0.1"},
                                                                          {100.0f, "", "100"},
                                                                          {1e-5f, "", "1E-05"},
                                                                          {1e15, "", "1E+15"},
                                                                          {0.0, "", "0"},
                                                                          {true, "", "True"},
                                                                          {Vector2{1, -0.5f}, "", "(1.00, -0.50)"},
                                                                          {std::optional<int>(), "", ""}};
    for (const auto& [value, pattern, expected] : cases) {
        EXPECT_EQ(ToText(value, pattern), expected) << pattern;
    }
}

TEST(Format, FillsPlaceholdersAndLeavesBadOnesAsWritten) {
    // Doubled braces stand for single ones, so {{{0}}} gives {5}. A positive width pads on the
    // left and a negative one on the right. Width counts characters, not bytes: the Cyrillic
    // letter takes two bytes in UTF-8 and still gets two spaces to reach three.
    EXPECT_EQ(Format("{1}{{{0}}}{1,3}|{0,-3}|", 5, "я"), "я{5}  я|5  |");
    // There is one argument, so index 1 is already out of range. The long numbers cover a huge
    // width and an index too big for 32 bits. A bad pattern comes back unchanged and does not
    // throw.
    for (const char* pattern : {"{", "}", "{0", "{}", "{1}", "{-1}", "{x}", "{0,x}", "{0,99999999}", "{99999999999}"}) {
        EXPECT_EQ(Format(pattern, 1), pattern);
    }
    // Inserted text is not scanned again, so braces inside an argument stay as they are.
    EXPECT_EQ(Format("{0}", "{0}"), "{0}");
}

TEST(Format, FollowsTheDeviceUnlessInvariant) {
    Locale::SetDevice(Locale::Named("ru_RU"));
    EXPECT_EQ(Format("{0:N1} {1:d}", 12345.5, DateTime(2024, 3, 9)), "12\u00a0345,5 09.03.2024");
    EXPECT_EQ(FormatInvariant("{0}", 1.5f), "1.5");
    EXPECT_EQ(Text::ParseFloat("1,5", Culture::Device), 1.5f);
    // Without this reset, later tests in the same process would format by Russian rules. The
    // checks above are EXPECT, not ASSERT, so a failed one still lets this line run.
    Locale::SetDevice({});
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime time = DateTime::UnixEpoch().AddSeconds(1709210096.789);
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm:ss.fff ddd}", time), "2024-02-29 12:34:56.789 Thu");
    EXPECT_EQ(time.ToString("yyyyMMdd_HHmmss"), "20240229_123456");
    // January has 31 days, and 31 + 29 = 60.
    EXPECT_EQ(time.DayOfYear(), 60);
    // 2025 has no 29 February, so the day is cut back to the last one of the month and does not
    // spill into March.
    EXPECT_EQ(time.AddYears(1).Date(), DateTime(2025, 2, 28));
    EXPECT_EQ(time.AddMonths(-3).Date(), DateTime(2023, 11, 29));
    // Holds whatever time zone the test machine is set to.
    EXPECT_EQ(time.ToLocalTime().ToUniversalTime(), time);
    EXPECT_EQ(DateTime::MaxValue().ToString("s"), "9999-12-31T23:59:59");
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(time.AddDays(1e300), std::out_of_range);
    // 93784 seconds are 86400 + 2 * 3600 + 3 * 60 + 4, which is one day, 02:03:04. The minus is
    // written once, in front of the whole span.
    EXPECT_EQ(TimeSpan::FromSeconds(-93784).ToString(), "-1.02:03:04");
    // The backslash makes the second colon a literal one; the first colon separates the index from
    // the pattern.
    EXPECT_EQ(Format("{0:mm\\:ss}", TimeSpan::FromSeconds(65)), "01:05");
}

TEST(DateTime, ReadsWhatServersWrite) {
    // The offset is taken off to reach UTC: 15:00 at +03:00 is 12:00Z.
    EXPECT_EQ(DateTime::Parse("2024-02-29T15:00:00.5+03:00")->ToString("o"), "2024-02-29T12:00:00.5000000Z");
    EXPECT_EQ(DateTime::Parse("2024-02-29 15:30"), DateTime(2024, 2, 29, 15, 30));
    EXPECT_EQ(DateTime::ParseExact("09.03.2024", "dd.MM.yyyy"), DateTime(2024, 3, 9));
    // Covers empty text, a day, month and hour out of range, trailing characters and a two-digit
    // year.
    for (const char* text : {"", "2023-02-29", "2024-13-01", "2024-01-01T25:00", "2024-01-01x", "24-01-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(Text, CountsCodePointsAndSurvivesBrokenBytes) {
    EXPECT_EQ(Text::ToUpper("ёжик x"), "ЁЖИК X");
    // Start and length count code points. Each of these letters is two bytes, so counting bytes
    // would cut at the wrong place.
    EXPECT_EQ(Text::Substring("привет", 2, 3), "иве");
    EXPECT_EQ(Text::Trim("\u00a0 a b\n"), "a b");
    // 0xff cannot occur in UTF-8, and 0xd0 opens a two-byte sequence that the text ends before
    // finishing. Each becomes one replacement character.
    EXPECT_EQ(Text::Decode("a\xff\xd0"), U"a\ufffd\ufffd");
    EXPECT_EQ(Text::Replace(",a,,", ",", "--"), "--a----");
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    // 2147483648 is one more than the largest int and is refused, not clamped. Outer spaces and a
    // single plus sign are accepted above.
    for (const char* text : {"", "1x", "+-1", "2147483648", "1.0"}) {
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    }
}

}
}
