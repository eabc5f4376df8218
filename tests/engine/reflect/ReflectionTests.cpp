/*
 * Runs the reflection layer over a small family of sample types. DESCRIBE, FIELD and METHOD tell
 * the engine what the types hold, and the tests then read content into them, save and reload them,
 * clone them, and reach fields and methods by name. Content read through Assets is strict and
 * names the place of a fault, while Serializer skips keys it does not know. Json text is the
 * common form between the two, so several tests compare whole dumps.
 */
#include "engine/math/Curve.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"
#include "engine/reflect/Serializer.h"
#include "support/EngineTest.h"

namespace engine {
namespace Samples {

// The values have a gap, so the number saved for High, 4, cannot be mistaken for its position in
// the list.
enum class Grade { Low = 1, High = 4 };

struct IPart : virtual Object {};

struct Wheel final : IPart {
    float Size = 1.0f;
    Handle<IPart> Twin;
};

// Sum is derived and is not described as a field, so it never appears in a save; AfterRead works
// it out again. BeforeWrite sorts Values in the object itself, so writing an object also changes
// it: [3, 1] is saved as [1, 3].
struct Tally {
    std::vector<int> Values;
    int Sum = 0;

    void BeforeWrite() { std::ranges::sort(Values); }
    void AfterRead() { Sum = std::accumulate(Values.begin(), Values.end(), 0); }
};

struct Paint final : Asset {};

struct Vehicle : virtual Object {
    int64_t Serial = 0;
};

struct Cart final : Vehicle {
    Grade Quality = Grade::Low;
    std::vector<Ref<IPart>> Parts;
    Ref<IPart> Spare;
    Ref<Paint> Coat;
    Tally Trips;
    OrderedMap<Grade, Color> Colors;
    std::optional<float> Price;
    int Scratch = 0;

    void Stamp(int64_t serial) { Serial = serial; }
};

struct Stop {
    int Order = 0;
    int Minutes = 0;
};

struct Route final : virtual Object {
    std::vector<Stop> Stops;
};

}

DESCRIBE_ENUM(Samples::Grade, Low, High);

DESCRIBE(Samples::IPart) {
    // Lets a bare value stand for a part: 2 in a list of parts becomes a Samples::Wheel with Size
    // 2.
    type.Shorthand([](const Json& size) { return Json::MakeObject({{"$type", "Samples::Wheel"}, {"Size", size}}); });
}

DESCRIBE(Samples::Wheel, Samples::IPart) {
    FIELD(Size);
    FIELD(Twin).Optional();
}

DESCRIBE(Samples::Tally) {
    FIELD(Values);
}

DESCRIBE(Samples::Paint, Asset) {}

DESCRIBE(Samples::Stop) {
    FIELD(Order);
    FIELD(Minutes).Optional();
}

DESCRIBE(Samples::Route) {
    FIELD(Stops);
}

DESCRIBE(Samples::Vehicle) {
    FIELD(Serial);
}

DESCRIBE(Samples::Cart, Samples::Vehicle) {
    FIELD(Quality);
    FIELD(Parts);
    FIELD(Spare).Optional();
    FIELD(Coat).Optional();
    FIELD(Trips);
    FIELD(Colors);
    FIELD(Price);
    // Content may set an unsaved field, but a save leaves it out, and reading a save that names it
    // leaves the field as it was.
    FIELD(Scratch).Unsaved();
    METHOD(Stamp);
}

namespace {

using namespace Samples;
using testing::HasSubstr;
using testing::ThrowsMessage;
using ReflectionTest = EngineTest;

TEST_F(ReflectionTest, ContentIsSavedInItsLongFormAndReadsBack) {
    // Registered under a name first, because the cart's Coat refers to it by that name and is
    // saved as the name again.
    Assets::Add("Paints/Red", New<Paint>());
    // The serial is 2^53 + 1, which a double cannot hold, so a detour through floating point would
    // show as a last digit of 2.
    const Ref<Cart> cart = Assets::Parse<Cart>(R"({
        "Price": 0.1, "Quality": "High", "Serial": 9007199254740993, "Parts": [2, null], "Coat": "Paints/Red",
        "Trips": {"Values": [3, 1]}, "Colors": {"High": "#f00"}, "Scratch": 5})");
    EXPECT_EQ(cart->Trips.Sum, 4);

    const Json saved = Serializer::Write(*cart);
    // The base type's fields come first, then the cart's own in described order. Shorthands are
    // written out in full, enums as numbers even when used as keys, and empty references as null.
    // Price is written as 0.1, not as the longer digits of the float widened to double.
    EXPECT_EQ(saved.Dump(), R"({"Serial":9007199254740993,"Quality":4,)"
                            R"("Parts":[{"$type":"Samples::Wheel","Size":2.0,"Twin":null},null],"Spare":null,)"
                            R"("Coat":"Paints/Red","Trips":{"Values":[1,3]},)"
                            R"("Colors":{"4":{"R":1.0,"G":0.0,"B":0.0,"A":1.0}},"Price":0.1})");
    Cart loaded;
    Serializer::Read(loaded, Json::Parse(saved.Dump()));
    EXPECT_EQ(Serializer::Write(loaded), saved);
    EXPECT_EQ(loaded.Coat, cart->Coat);
}

TEST_F(ReflectionTest, SavesOverwriteInPlaceAndForgiveUnknownKeys) {
    Cart cart;
    cart.Serial = 8;
    cart.Spare = New<Wheel>();
    // Keeps hold of the wheel that was there before the read. Seeing Size 3 through it proves that
    // the read filled the existing object instead of replacing it.
    const Ref<IPart> spare = cart.Spare;
    Serializer::ReadObject(cart, Json::Parse(R"({"FromTheFuture": 1, "Scratch": 2, "Spare": {"Size": 3}})"));
    EXPECT_EQ(cart.Serial, 8);
    EXPECT_EQ(cart.Scratch, 0);
    EXPECT_EQ(Cast<Wheel>(spare)->Size, 3.0f);

    // Serial is described before Quality, so Quality turning High shows that a fault does not stop
    // the read; the error is thrown once the rest has been taken.
    EXPECT_THROW(Serializer::Read(cart, Json::Parse(R"({"Serial": "x", "Quality": 4})")), Error);
    EXPECT_EQ(cart.Quality, Grade::High) << "what fits is still read";
}

// A list is read in fresh elements, whatever it held before: what an element leaves out takes its default.
TEST_F(ReflectionTest, AListIsReadInFreshElements) {
    Route route;
    route.Stops = {{.Order = 1, .Minutes = 30}, {.Order = 2, .Minutes = 40}, {.Order = 3, .Minutes = 50}};
    // Three stops become two, and the first must not inherit the 30 minutes of the stop that stood
    // in its place.
    Serializer::ReadObject(route, Json::Parse(R"({"Stops": [{"Order": 5}, {"Order": 6, "Minutes": 9}]})"));
    ASSERT_EQ(route.Stops.size(), 2u);
    EXPECT_EQ(route.Stops[0].Order, 5);
    EXPECT_EQ(route.Stops[0].Minutes, 0) << "the read kept what the list held before";
    EXPECT_EQ(route.Stops[1].Minutes, 9);
}

TEST_F(ReflectionTest, FaultsInContentNameTheirPlace) {
    // Messages start with the path to the value, with list positions in brackets. 4294967296 is
    // 2^32, one more than even an unsigned 32-bit number holds, and is refused rather than cut to
    // 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Wheels": 4})", "Wheels: Samples::Cart has no such field"},
        {R"({"Quality": "Best"})", "Quality: \"Best\" is none of: Low, High"},
        {R"({"Quality": 77})", "Quality: 77 is none of: Low, High"},
        {R"({"Parts": [1, {"$type": "Wing"}]})", "Parts[1]: Unknown type \"Wing\""},
        {R"({"Spare": {"$type": "Samples::Paint"}})", "is not a Samples::IPart"},
        {R"({"Trips": {"Values": [4294967296]}})", "Trips.Values[0]: 4294967296 is out of range"},
        {R"({"Coat": "../../etc/passwd"})", "Coat: There is no Samples::Paint"},
        {"{\n\"Serial\": }", "line 2"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([&] { Assets::Parse<Cart>(json); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
    // Nesting this deep has to end in an Error. A parser that called itself for every bracket
    // without a limit would run out of stack.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[')), Error);
}

TEST_F(ReflectionTest, ACloneRemapsInnerReferencesAndSharesAssets) {
    const Ref<Cart> cart = Assets::Parse<Cart>(R"({"Parts": [1, 2], "Coat": {}, "Trips": {"Values": [5]}})");
    // Two references now lead to one wheel, through Spare and Twin as well as Parts. The copy must
    // keep that sharing among its own parts.
    cart->Spare = cart->Parts[1];
    Cast<Wheel>(cart->Parts[0])->Twin = cart->Parts[1];

    // Cloned through the base type, yet the result must be a whole Cart, or the cast would not
    // give one.
    const Ref<Cart> copy = Cast<Cart>(Clone<Vehicle>(*cart));
    EXPECT_NE(copy->Parts[1], cart->Parts[1]);
    EXPECT_EQ(copy->Spare, copy->Parts[1]);
    EXPECT_TRUE(Cast<Wheel>(copy->Parts[0])->Twin == copy->Parts[1]);
    EXPECT_EQ(copy->Coat, cart->Coat);
    EXPECT_EQ(copy->Trips.Sum, 5);
    // A shallow copy keeps pointing at the original's parts, unlike Clone.
    EXPECT_EQ(ShallowCopy(*cart)->Spare, cart->Spare);
}

TEST_F(ReflectionTest, FieldsAndMethodsAreFoundByName) {
    const Ref<Cart> cart = Assets::Parse<Cart>(R"({"Spare": 6})");
    // The path goes through the reference to the object behind it. IPart has no Size, so the
    // lookup must use the actual type, Wheel.
    EXPECT_EQ(*FindField(*cart, "Spare.Size").As<float>(), 6.0f);
    // Asking for the wrong type gives null instead of converting the int64_t.
    EXPECT_EQ(FindField(*cart, "Serial").As<float>(), nullptr);
    // Coat is null here, so the path leads nowhere and the result is false, not an error.
    EXPECT_FALSE(FindField(*cart, "Coat.Size"));
    EXPECT_TRUE(CallMethod(*cart, "Stamp", 12));
    EXPECT_FALSE(CallMethod(*cart, "Fly"));
    EXPECT_EQ(cart->Serial, 12);
}

TEST_F(ReflectionTest, ShortCurvesAreStraightLines) {
    Curve curve;
    Assets::Read(curve, Json::Parse("[[0, 0], [1, 4], [3, 0]]"));
    // Keys are time and value pairs. A quarter of the way from 0 to 4 is 1, and at 2.5, three
    // quarters of the way from 4 down to 0, it is 1 again.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 1.0f);
}

}
}
