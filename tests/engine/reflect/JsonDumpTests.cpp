#include "engine/build_info/BuildInfo.h"
#include "engine/reflect/Json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

// Scalars are returned from the switch. Arrays and objects break out of it and are rebuilt one
// element at a time by recursion.
Document ToDocument(const Json& json) {
    switch (json.GetKind()) {
    case Json::Kind::Null:
        return nullptr;
    case Json::Kind::Bool:
        return json.AsBool();
    case Json::Kind::Integer:
        return json.AsInteger();
    case Json::Kind::Real:
        return json.AsReal();
    case Json::Kind::Text:
        return json.AsText();
    case Json::Kind::Array:
    case Json::Kind::Object:
        break;
    }
    // The kind has to be set before the loop: an empty container never enters it, and a default
    // document would be dumped as null rather than [] or {}.
    Document document = json.IsArray() ? Document::array() : Document::object();
    for (size_t index = 0; index < json.Size(); ++index) {
        // An index equal to the current size makes nlohmann append a null element, so the array
        // grows by one each turn. Keys and Items run in parallel, and ordered_json keeps the order
        // in which keys are added.
        Document& slot = json.IsArray() ? document[index] : document[json.Keys()[index]];
        slot = ToDocument(json.Items()[index]);
    }
    return document;
}

/// The text that the parser's own writer gives for the same value: saved records, caches and requests written before
/// must read and compare the same.
std::string ParserWriterText(const Json& json, int indent) {
    // An indent of -1 gives one line. The replace handler turns broken UTF-8 into U+FFFD, where
    // the default handler would throw, and the false leaves Cyrillic text unescaped.
    return ToDocument(json).dump(indent, ' ', false, Document::error_handler_t::replace);
}

// Opened as binary so that line endings reach the parser unchanged. A file that cannot be opened
// gives empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(JsonDumpTest, WritesEveryKindAsTheParserWriterDoes) {
    // Reals keep a ".0" so that they read back as reals, and get the fewest digits that give the
    // same double: 0.1f widened to double needs 0.10000000149011612. JSON has no infinity or NaN,
    // hence null.
    const std::vector<std::pair<Json, std::string>> cases = {
        {Json(), "null"},
        {Json(true), "true"},
        {Json(false), "false"},
        {Json(0), "0"},
        {Json(std::numeric_limits<int64_t>::min()), "-9223372036854775808"},
        {Json(std::numeric_limits<int64_t>::max()), "9223372036854775807"},
        {Json(0.0), "0.0"},
        {Json(-0.0), "-0.0"},
        {Json(1.0), "1.0"},
        {Json(0.1), "0.1"},
        {Json(static_cast<double>(0.1f)), "0.10000000149011612"},
        {Json(1e21), "1e+21"},
        {Json(1.5e-7), "1.5e-07"},
        {Json(std::numeric_limits<double>::infinity()), "null"},
        {Json(std::numeric_limits<double>::quiet_NaN()), "null"},
        {Json("plain"), R"("plain")"},
        {Json("quote \" slash \\ tab \t line \n"), R"("quote \" slash \\ tab \t line \n")"},
        {Json(std::string("\b\f\r\x01\x1f\x7f", 6)), "\"\\b\\f\\r\\u0001\\u001f\x7f\""},
        {Json("Пыль и ветер"), "\"Пыль и ветер\""},
        {Json(std::string("broken \xC3 text")), "\"broken \xEF\xBF\xBD text\""},
        {Json::MakeArray(), "[]"},
        {Json::MakeObject(), "{}"},
        {Json::MakeObject({{"b", 1}, {"a", Json::MakeArray({Json(2), Json("x"), Json::MakeObject()})}}),
         R"({"b":1,"a":[2,"x",{}]})"},
    };
    for (const auto& [json, expected] : cases) {
        EXPECT_EQ(json.Dump(), expected);
        EXPECT_EQ(json.Dump(), ParserWriterText(json, -1)) << expected;
    }
}

TEST(JsonDumpTest, IndentsAsTheParserWriterDoes) {
    const Json json = Json::MakeObject({
        {"Name", "Rust King"},
        {"Waves", Json::MakeArray({Json(1), Json::MakeArray(), Json::MakeObject({{"Hp", 2.5}})})},
        {"Empty", Json::MakeObject()},
    });
    EXPECT_EQ(json.Dump(2), "{\n  \"Name\": \"Rust King\",\n  \"Waves\": [\n    1,\n    [],\n    {\n      \"Hp\": 2.5\n"
                            "    }\n  ],\n  \"Empty\": {}\n}");
    // With nlohmann an indent of 0 still breaks lines, just without leading spaces, so it differs
    // from -1.
    for (const int indent : {0, 1, 4}) {
        EXPECT_EQ(json.Dump(indent), ParserWriterText(json, indent)) << indent;
    }
}

// Every configuration, template and scenario data file of the game, written on one line and indented.
TEST(JsonDumpTest, WritesEveryContentFileAsTheParserWriterDoes) {
    int files = 0;
    const std::filesystem::path content = BuildInfo::SourceRoot() + "/content";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        const Json json = Json::Parse(ReadFile(entry.path()));
        // ASSERT ends the test at the first file that differs, with its path in the message.
        ASSERT_EQ(json.Dump(), ParserWriterText(json, -1)) << entry.path();
        ASSERT_EQ(json.Dump(4), ParserWriterText(json, 4)) << entry.path();
        ++files;
    }
    // Without this floor, a walk that found no .json files would pass having compared nothing.
    EXPECT_GT(files, 100);
}

}
}
