/*
 * Forwards text lookups to Localization, so that code showing texts need not include the
 * configuration's headers.
 */
#include "presentation/localisation/LocalizationExtensions.h"

#include "presentation/localisation/Localization.h"

namespace game {

std::string LocalizationExtensions::Localized(std::string_view key) {
    return Localization::Get(key);
}

std::string LocalizationExtensions::LocalizedList(std::string_view key, std::span<const FormatArgument> args) {
    return Localization::Get(key, args);
}

std::string LocalizationExtensions::TryLocalized(std::string_view key) {
    // HasKey scans the whole key list before Get looks the key up.
    return Localization::HasKey(key) ? Localization::Get(key) : std::string(key);
}

}
