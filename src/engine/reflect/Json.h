#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// A JSON value. Members keep their order and integers their 64 bits. Asking for the wrong kind throws.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, Text, Array, Object };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : _kind(Kind::Bool), _integer(value) {}
    Json(double value) : _kind(Kind::Real), _real(value) {}
    Json(std::string text) : _kind(Kind::Text), _text(std::move(text)) {}
    Json(std::string_view text) : Json(std::string(text)) {}
    Json(const char* text) : Json(std::string(text)) {}

    template <class T>
        requires std::is_integral_v<T>
    Json(T value) : _kind(Kind::Integer), _integer(static_cast<int64_t>(value)) {}

    static Json MakeArray(std::vector<Json> items = {});
    static Json MakeObject(std::initializer_list<std::pair<std::string_view, Json>> members = {});

    /// Allows comments. Throws, naming line and column, when the text is malformed or nested too deeply.
    static Json Parse(std::string_view text);
    /// On one line, unless an indent is given.
    std::string Dump(int indent = -1) const;

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Real; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    bool AsBool() const;
    /// Also takes a real that has no fraction.
    int64_t AsInteger() const;
    double AsReal() const;
    float AsFloat() const;
    const std::string& AsText() const;

    /// The items of an array or the values of an object; empty for anything else.
    const std::vector<Json>& Items() const { return _items; }
    /// The keys of an object, in step with Items.
    const std::vector<std::string>& Keys() const { return _keys; }
    size_t Size() const { return _items.size(); }
    const Json& At(size_t index) const;
    void Append(Json item);

    /// The member, or null when there is none or this is no object.
    const Json* Find(std::string_view key) const;
    /// The member, or a null value.
    const Json& operator[](std::string_view key) const;
    /// Replaces the member or adds it at the end.
    void Set(std::string_view key, Json value);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;

private:
    void Expect(Kind kind) const;

    Kind _kind = Kind::Null;
    int64_t _integer = 0;
    double _real = 0.0;
    std::string _text;
    std::vector<std::string> _keys;
    std::vector<Json> _items;
};

}
