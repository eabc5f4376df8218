/*
 * Turns JSON text into a tree of values and back, and gives checked access to that tree. Parsing
 * lets nlohmann build its own document, which FromDocument copies level by level into Json values;
 * dumping walks the Json tree and appends to one string as it recurses. An object keeps its keys
 * and its items in two vectors joined by index alone, so whatever adds or removes a member has to
 * keep them in step. The typed accessors check the kind through Expect, which throws, while a
 * lookup by key answers with null or a null value.
 */
#include "engine/reflect/Json.h"

#include "engine/object/Error.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

namespace engine {
namespace {

using Document = nlohmann::ordered_json;

// Bounds the recursion of FromDocument, which goes one call deeper for each level of nesting.
constexpr int MaxDepth = 200;

// The names stand in the order of Json::Kind, whose value is the index, so a new kind needs its
// name at the same position.
const char* NameOf(Json::Kind kind) {
    constexpr const char* Names[] = {"null",   "true or false", "a whole number", "a number",
                                     "a text", "a list",        "an object"};
    return Names[static_cast<int>(kind)];
}

Json FromDocument(const Document& document) {
    if (document.is_array()) {
        Json array = Json::MakeArray();
        for (const Document& item : document) {
            array.Append(FromDocument(item));
        }
        return array;
    }
    if (document.is_object()) {
        Json object = Json::MakeObject();
        for (const auto& [key, value] : document.items()) {
            object.Set(key, FromDocument(value));
        }
        return object;
    }
    if (document.is_string()) {
        return document.get<std::string>();
    }
    if (document.is_boolean()) {
        return document.get<bool>();
    }
    // Has to come before the general number test, which integers pass too: 3 stays an Integer
    // while 3.0 becomes a Real. Whatever is no number by the last line becomes null.
    if (document.is_number_integer()) {
        return document.get<int64_t>();
    }
    return document.is_number() ? Json(document.get<double>()) : Json();
}

/// Writes a value as text straight from the tree, in the parser's own layout: members in their order, numbers in
/// their shortest form that reads back the same, texts escaped as the parser's writer escapes them.
class JsonTextWriter {
public:
    /// On one line when the indent is negative.
    JsonTextWriter(std::string& text, int indent) : _text(text), _indent(indent) {}

    void Write(const Json& json, int depth) {
        switch (json.GetKind()) {
        case Json::Kind::Null:
            _text += "null";
            return;
        case Json::Kind::Bool:
            _text += json.AsBool() ? "true" : "false";
            return;
        case Json::Kind::Integer:
            WriteInteger(json.AsInteger());
            return;
        case Json::Kind::Real:
            WriteReal(json.AsReal());
            return;
        case Json::Kind::Text:
            WriteText(json.AsText());
            return;
        case Json::Kind::Array:
            WriteMembers(json, depth, '[', ']');
            return;
        case Json::Kind::Object:
            WriteMembers(json, depth, '{', '}');
            return;
        }
    }

private:
    bool Pretty() const { return _indent >= 0; }

    // Arrays and objects share this loop, since both keep their values in Items; an object only
    // adds the key at the same index. Members start one level deeper than the closing bracket, and
    // an empty container stays closed on its line, as [] or {}.
    void WriteMembers(const Json& json, int depth, char open, char close) {
        _text += open;
        if (json.Size() == 0) {
            _text += close;
            return;
        }
        const bool object = json.IsObject();
        for (size_t index = 0; index < json.Size(); ++index) {
            if (index > 0) {
                _text += ',';
            }
            StartLine(depth + 1);
            if (object) {
                WriteText(json.Keys()[index]);
                _text += Pretty() ? ": " : ":";
            }
            Write(json.Items()[index], depth + 1);
        }
        StartLine(depth);
        _text += close;
    }

    // Does nothing in one-line mode. With an indent of 2, depth 3 gives a line break and six
    // spaces; an indent of 0 still breaks the line.
    void StartLine(int depth) {
        if (Pretty()) {
            _text += '\n';
            _text.append(static_cast<size_t>(depth) * static_cast<size_t>(_indent), ' ');
        }
    }

    void WriteInteger(int64_t number) {
        // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so the conversion
        // cannot run out of room and the error needs no check.
        char digits[24];
        const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), number);
        _text.append(digits, static_cast<size_t>(end - digits));
    }

    void WriteReal(double number) {
        // JSON has no notation for infinity or NaN, so these read back as null, not as a number.
        if (!std::isfinite(number)) {
            _text += "null";
            return;
        }
        char digits[64];
        // The library's conversion keeps a ".0" on whole values: 2.0 is written as 2.0 and so
        // parses back as a Real, not as an Integer.
        const char* end = nlohmann::detail::to_chars(std::begin(digits), std::end(digits), number);
        _text.append(digits, static_cast<size_t>(end - digits));
    }

    // Serves keys and text values alike. The cast matters where char is signed, because a byte
    // such as 0xC3 would be negative there and miss the test. The library's dump brings its own
    // quotes, hence the early return.
    void WriteText(const std::string& text) {
        if (std::ranges::any_of(text, [](char letter) { return static_cast<unsigned char>(letter) >= 0x80; })) {
            // Beyond ASCII the parser's writer checks the UTF-8 and replaces what is malformed.
            _text += Document(text).dump(-1, ' ', false, Document::error_handler_t::replace);
            return;
        }
        _text += '"';
        for (const char letter : text) {
            WriteAsciiLetter(letter);
        }
        _text += '"';
    }

    void WriteAsciiLetter(char letter) {
        switch (letter) {
        case '"':
            _text += "\\\"";
            return;
        case '\\':
            _text += "\\\\";
            return;
        case '\b':
            _text += "\\b";
            return;
        case '\f':
            _text += "\\f";
            return;
        case '\n':
            _text += "\\n";
            return;
        case '\r':
            _text += "\\r";
            return;
        case '\t':
            _text += "\\t";
            return;
        default:
            break;
        }
        // Control characters without a short escape of their own must still be escaped, as JSON
        // forbids them raw inside a text.
        if (static_cast<unsigned char>(letter) < 0x20) {
            WriteControlLetter(static_cast<unsigned char>(letter));
            return;
        }
        _text += letter;
    }

    void WriteControlLetter(unsigned char letter) {
        constexpr std::string_view HexDigits = "0123456789abcdef";
        _text += "\\u00";
        _text += HexDigits[letter >> 4];
        _text += HexDigits[letter & 0x0f];
    }

    // Belongs to the caller and must outlive the writer.
    std::string& _text;
    int _indent;
};

}

Json Json::MakeArray(std::vector<Json> items) {
    Json array;
    array._kind = Kind::Array;
    array._items = std::move(items);
    return array;
}

Json Json::MakeObject(std::initializer_list<std::pair<std::string_view, Json>> members) {
    Json object;
    object._kind = Kind::Object;
    // Goes through Set, so a repeated key keeps its first position and takes its last value.
    for (const auto& [key, value] : members) {
        object.Set(key, value);
    }
    return object;
}

Json Json::Parse(std::string_view text) {
    // The parser reports its depth with each event, so text that is nested too deeply is stopped
    // during parsing, before any of it is copied.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MaxDepth) {
            Throw("The JSON is nested too deeply");
        }
        return true;
    };
    try {
        // The two flags turn on exceptions and the skipping of comments.
        return FromDocument(Document::parse(text, limitDepth, true, true));
    } catch (const Document::exception& exception) {
        const std::string_view message = exception.what();
        Throw(std::string(message.substr(message.find("] ") + 2)));
    }
}

std::string Json::Dump(int indent) const {
    std::string text;
    JsonTextWriter(text, indent).Write(*this, 0);
    return text;
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    // A bool has no field of its own: the constructor stores it as 0 or 1 in the integer.
    return _integer != 0;
}

int64_t Json::AsInteger() const {
    // 3.0 gives 3, but 2.5 falls through to Expect and throws. The limit of 9e18 lies below 2^63,
    // about 9.22e18, so the cast cannot overflow; NaN and infinity fail these tests as well.
    if (_kind == Kind::Real && _real == std::floor(_real) && std::abs(_real) < 9e18) {
        return static_cast<int64_t>(_real);
    }
    Expect(Kind::Integer);
    return _integer;
}

double Json::AsReal() const {
    if (_kind == Kind::Integer) {
        return static_cast<double>(_integer);
    }
    Expect(Kind::Real);
    return _real;
}

float Json::AsFloat() const {
    return static_cast<float>(AsReal());
}

const std::string& Json::AsText() const {
    Expect(Kind::Text);
    return _text;
}

// Takes arrays only, although Items also serves objects. At(2) on a list of two reports that at
// least 3 values were expected.
const Json& Json::At(size_t index) const {
    Expect(Kind::Array);
    if (index >= _items.size()) {
        Throw("Expected a list of at least " + std::to_string(index + 1) + " values");
    }
    return _items[index];
}

void Json::Append(Json item) {
    Expect(Kind::Array);
    _items.push_back(std::move(item));
}

// Searches the keys in order and uses the position found as the index of the value. Other kinds
// have no keys, so they give null without a check. The pointer leads into the items and may dangle
// once members are added or removed.
const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(_keys, key);
    return found == _keys.end() ? nullptr : &_items[found - _keys.begin()];
}

const Json& Json::operator[](std::string_view key) const {
    // One shared null outlives every call, so the reference stays valid and lookups can be
    // chained: json["a"]["b"] is null even when "a" is missing.
    static const Json null;
    const Json* member = Find(key);
    return member ? *member : null;
}

void Json::Set(std::string_view key, Json value) {
    Expect(Kind::Object);
    if (const Json* member = Find(key)) {
        // Find gives a const pointer, so its distance from the start of the items recovers the
        // index to write to. The member keeps its place in the order.
        _items[member - _items.data()] = std::move(value);
        return;
    }
    _keys.emplace_back(key);
    _items.push_back(std::move(value));
}

void Json::Remove(std::string_view key) {
    if (const Json* member = Find(key)) {
        const ptrdiff_t index = member - _items.data();
        // Both vectors lose the same index, otherwise each later key would name its neighbour's
        // value. A missing key changes nothing.
        _keys.erase(_keys.begin() + index);
        _items.erase(_items.begin() + index);
    }
}

bool Json::operator==(const Json& other) const {
    // An integer and a real compare by value, so 1 equals 1.0.
    if (IsNumber() && other.IsNumber() && _kind != other._kind) {
        return AsReal() == other.AsReal();
    }
    // Fields that a kind does not use keep their defaults, so comparing them all is right for each
    // kind. The order of members counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
    return _kind == other._kind && _integer == other._integer && _real == other._real && _text == other._text &&
           _keys == other._keys && _items == other._items;
}

// Demands the exact kind, so AsInteger and AsReal do their number conversions before they call it.
void Json::Expect(Kind kind) const {
    if (_kind != kind) {
        Throw(std::string("Expected ") + NameOf(kind) + ", found " + NameOf(_kind));
    }
}

}
