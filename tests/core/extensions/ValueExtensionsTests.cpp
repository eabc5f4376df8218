/*
 * Checks conversions of single values: short number text, packed strings, Unix timestamps, fields
 * changed by name, and grid, angle and distance math. Many cases sit where a result flips, such as
 * a rounding tie, a cell border or the last second a 32-bit timestamp can hold. Number formatting
 * reads a shared locale, so the comma cases come after the table that expects points.
 */
#include "core/extensions/DateTimeExtensions.h"
#include "core/extensions/PropertiesExtensions.h"
#include "core/extensions/StringExtensions.h"
#include "core/extensions/VectorComparator.h"
#include "core/extensions/VectorExtensions.h"
#include "engine/format/Locale.h"
#include "engine/reflect/Describe.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Gzip.h"
#include "support/EngineTest.h"

namespace game {

// Starts at 10 kills so that adding 5 can be told from assigning 5.
struct KillTally {
    int Kills = 10;
    float Damage = 0.0f;
};

DESCRIBE(KillTally) {
    FIELD(Kills);
    FIELD(Damage);
}

namespace {

using namespace DateTimeExtensions;
using namespace StringExtensions;
using namespace VectorExtensions;
using ValueExtensions = EngineTest;

// Builds the packed form by hand: four raw bytes of claimed length, then the stream, encoded
// together. The claim need not be true, which lets tests pair a stream with a wrong length.
std::string Packed(std::int32_t claimedLength, std::string_view stream) {
    return Base64::Encode(std::string(reinterpret_cast<const char*>(&claimedLength), 4).append(stream));
}

TEST_F(ValueExtensions, NumbersAreShortened) {
    const struct {
        float Value;
        const char* Rounded;
        const char* Floored;
        const char* FiveDigits;
        const char* FiveDigitsFloored;
    } cases[] = {
        {999.6f, "1000", "999", "999", "999"},
        {1299, "1.3K", "1.2K", "1299", "1299"},
        {12'000, "12.0K", "12.0K", "12.00K", "12.0K"},
        {12'560, "12.6K", "12K", "12.56K", "12K"},
        {123'999, "124K", "123K", "124.00K", "123K"},
        {1'234'567, "1.2M", "1.2M", "1234.6K", "1234K"},
        {1.5e8f, "150M", "150M", "150.00M", "150M"},
        {2.5e9f, "2.5B", "2.5B", "2500.0M", "2500M"},
        {1.2347e12f, "1234.7B", "1234B", "1234.7B", "1234B"},
    };
    // The suffix is chosen before rounding, so 999.6 becomes 1000 and not 1.0K. The five-digit
    // form moves to the next suffix later: 1,234,567 stays in thousands as 1234.6K. Beyond B there
    // is no further suffix, so 1.2347e12 reads 1234.7B.
    for (const auto& [value, rounded, floored, fiveDigits, fiveDigitsFloored] : cases) {
        EXPECT_EQ(ToCurrenyString(value), rounded);
        EXPECT_EQ(ToCurrenyString(value, true), floored);
        EXPECT_EQ(ToCurrenyString5Digits(value, false), fiveDigits);
        EXPECT_EQ(ToCurrenyString5Digits(value, true), fiveDigitsFloored);
    }
    // Negative numbers are not shortened, and one below the 32-bit range stops at its minimum.
    EXPECT_EQ(ToCurrenyString(-5000), "-5000");
    EXPECT_EQ(ToCurrenyString(1000), "1.0K");
    EXPECT_EQ(ToCurrenyString4Digits(-1e12f), "-2147483648");

    Locale::SetDevice({.DecimalSeparator = ","});
    EXPECT_EQ(ToCurrenyString(1299, true), "1,2K");
    EXPECT_EQ(ToCurrenyString(12'560, true), "12K");
}

TEST_F(ValueExtensions, APackedTextHasExactlyItsStatedLength) {
    for (const std::string text : {"", "{\"Name\": \"Пыль 🧟\"}"}) {
        EXPECT_EQ(Decompress(Compress(text)), text);
    }
    // The stated length wins over the stream: three characters are cut to two, or filled up to
    // five with zero bytes.
    EXPECT_EQ(Decompress(Packed(2, Gzip::Compress("abc"))), "ab");
    EXPECT_EQ(Decompress(Packed(5, Gzip::Compress("abc"))), std::string("abc\0\0", 5));
}

TEST_F(ValueExtensions, BadPackedTextsAreRefused) {
    const std::string stream = Gzip::Compress("abc");
    // The second text is valid Base64 but decodes to two bytes, too few for the four-byte length.
    const std::string cases[] = {"not base64!", "AAA=", Packed(-1, stream), Packed(MaxDecompressedSize + 1, stream),
                                 Packed(3, "plain text")};
    for (const std::string& text : cases) {
        EXPECT_THROW(Decompress(text), Error) << text;
    }
}

TEST_F(ValueExtensions, TimestampsRoundToEvenAndIgnoreTheKind) {
    EXPECT_EQ(ToUnixTimestamp(kUnixEpoch.AddMilliseconds(500)), 0);
    EXPECT_EQ(ToUnixTimestamp(kUnixEpoch.AddMilliseconds(1500)), 2);
    EXPECT_EQ(ToUnixTimestamp(DateTime(1970, 1, 1, 10, 0, 0, DateTimeKind::Local)), 36000);
    EXPECT_EQ(ToUnixTimestamp(DateTime(2038, 1, 19, 3, 14, 7)), INT32_MAX);
    EXPECT_THROW(ToUnixTimestamp(DateTime(2038, 1, 19, 3, 14, 8)), std::overflow_error);
    EXPECT_EQ(ToDateTimeFromUnixTimestmap(-86400), DateTime(1969, 12, 31));
    // The day holding 90000 starts at 86400; six hours add 21600, which makes 108000.
    EXPECT_EQ(ToHourInDay(90000, 6), 108000);
    EXPECT_EQ(NextMonth(DateTime(2023, 12, 31, 23, 59)), DateTime(2024, 1, 1));
}

TEST_F(ValueExtensions, AFieldIsAddedToByNameAndType) {
    KillTally tally;
    EXPECT_TRUE(PropertiesExtensions::AddValue(tally, "Kills", 5));
    EXPECT_TRUE(PropertiesExtensions::AddValue(tally, "Damage", 0.5f));
    // The argument's type must match the field's: a float is not converted for the int field.
    EXPECT_FALSE(PropertiesExtensions::AddValue(tally, "Kills", 1.0f));
    EXPECT_FALSE(PropertiesExtensions::AddValue(tally, "Deaths", 1));
    EXPECT_EQ(tally.Kills, 15);
    EXPECT_EQ(tally.Damage, 0.5f);
}

TEST_F(ValueExtensions, ACellIncludesItsUpperEdge) {
    // A cell reaches from just above n - 1 up to and including n, with its centre at n - 0.5. So 1
    // still belongs to the first cell, and 0 to the one below it.
    EXPECT_EQ(ToCellCenter(Vector2{0.2f, 1}), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(ToCellCenter(Vector3(-0.2f, 7, 0)), Vector3(-0.5f, 0, -0.5f));
    EXPECT_EQ(ToTilePosition(Vector3(1.01f, 5, -0.5f)), (Vector2Int{1, -1}));
    EXPECT_TRUE(IsSameCell(Vector3(0.1f, 9, 0.9f), Vector3(1, -4, 0.2f)));
    EXPECT_FALSE(IsSameCell(Vector2{1, 0}, Vector2{1.1f, 0}));
    EXPECT_TRUE(IsCellNeighbor({0.5f, 9, 0.5f}, {1.5f, 0, 1.5f}));
    EXPECT_FALSE(IsCellNeighbor({0.5f, 0, 0.5f}, {2.5f, 0, 0.5f}));
    // Height counts here, unlike in the cell checks above: each coordinate is rounded up, so 0.2
    // gives 1 and -2.7 gives -2.
    EXPECT_EQ(ToID({2.5f, 0.2f, -2.7f}), "3.1.-2");
}

TEST_F(ValueExtensions, AnglesTurnCounterClockwiseAndPointsSortClockwise) {
    EXPECT_TRUE(RotateAroundPoint({2, 1}, {1, 1}, 90).IsNear({1, 2}));
    EXPECT_TRUE(GetPointOnCircle({1, 1}, 90, 2, 0).IsNear({1, 3}));
    // Distance is to the whole line, not to a ray from its origin, which would be farther than 2
    // from this point.
    EXPECT_EQ(Distance({-5, 2, 0}, {Vector3::Zero, Vector3::Right}), 2);

    // The order starts straight up and goes clockwise; in one direction the farther point comes
    // first, so (2, 0) precedes (1, 0).
    const std::vector<Vector2> clockwise = {{0, 1}, {2, 0}, {1, 0}, {0, -1}, {-1, 0}, {-1, 1}};
    std::vector<Vector2> points(clockwise.rbegin(), clockwise.rend());
    std::ranges::sort(points, VectorComparator({0, 0}));
    EXPECT_EQ(points, clockwise);
    EXPECT_EQ(VectorComparator({0, 0}).Compare({1, 0}, {1, 0.000001f}), 0);
}

}
}
