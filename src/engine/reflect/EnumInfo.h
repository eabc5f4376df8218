#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// The names of an enumeration's members, as DESCRIBE_ENUM gave them.
class EnumInfo {
public:
    static EnumInfo& Of(const std::type_info& type);

    /// The member's name, or the number in digits when no member has it.
    std::string NameOf(int64_t value) const;
    std::optional<int64_t> Parse(std::string_view name) const;
    const std::vector<std::string>& Names() const { return _names; }
    const std::vector<int64_t>& Values() const { return _values; }

    /// The names come as one text, separated by commas.
    bool Register(std::string_view names, std::vector<int64_t> values);

private:
    std::vector<std::string> _names;
    std::vector<int64_t> _values;
};

template <class T>
std::string EnumName(T value) {
    return EnumInfo::Of(typeid(T)).NameOf(static_cast<int64_t>(value));
}

template <class T>
std::optional<T> ParseEnum(std::string_view name) {
    const std::optional<int64_t> value = EnumInfo::Of(typeid(T)).Parse(name);
    return value ? std::optional<T>(static_cast<T>(*value)) : std::nullopt;
}

}
