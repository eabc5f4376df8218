/*
 * Keeps two parallel lists for each enumeration, names and numbers, and finds one by its position
 * in the other; at startup it also makes text formatting use these names.
 */
#include "engine/reflect/EnumInfo.h"

#include "engine/format/Format.h"

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

[[maybe_unused]] const bool formatsByName = [] {
    FormatArgument::SetEnumNamer(
        [](const std::type_info& type, int64_t value) { return EnumInfo::Of(type).NameOf(value); });
    return true;
}();

}

EnumInfo& EnumInfo::Of(const std::type_info& type) {
    // Made on first use and never freed, so static initialisers in different files can register in
    // whatever order they run.
    static auto& enumerations = *new std::unordered_map<const std::type_info*, EnumInfo>;
    return enumerations[&type];
}

std::string EnumInfo::NameOf(int64_t value) const {
    const auto found = std::ranges::find(_values, value);
    return found == _values.end() ? std::to_string(value) : _names[found - _values.begin()];
}

std::optional<int64_t> EnumInfo::Parse(std::string_view name) const {
    const auto found = std::ranges::find(_names, name);
    return found == _names.end() ? std::nullopt : std::optional(_values[found - _names.begin()]);
}

bool EnumInfo::Register(std::string_view names, std::vector<int64_t> values) {
    _values = std::move(values);
    _names.assign(1, "");
    for (const char letter : names) {
        if (letter == ',') {
            _names.emplace_back();
        } else if (letter == ':') {
            // Drops a qualifier: "Rarity::Rare" leaves "Rare".
            _names.back().clear();
        } else if (letter != ' ') {
            _names.back().push_back(letter);
        }
    }
    // Leaves one name per value, so a position found in one list is valid in the other.
    _names.resize(_values.size());
    return true;
}

}
