/*
 * Serves each language's strings as a named asset built on request from the text tables. The
 * lister and the loader both go through NameOf, so a listed name is one that the loader can match.
 */
#include "presentation/localisation/LocaleStringsConfig.h"

#include "engine/assets/Assets.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(LocaleStringsConfig, Asset) {
    FIELD(Strings);
}

namespace {

std::vector<std::string> TableLocaleNames() {
    std::vector<std::string> names;
    for (const SystemLanguage language : TextTables::Languages) {
        names.push_back(LocaleStringsConfig::NameOf(language));
    }
    return names;
}

Ref<Asset> LoadFromTables(const std::string& name) {
    // A language's position in Languages is also its column in the tables, so the two must keep
    // the same order.
    for (size_t column = 0; column < TextTables::Languages.size(); ++column) {
        if (name == LocaleStringsConfig::NameOf(TextTables::Languages[column])) {
            const auto locale = New<LocaleStringsConfig>();
            locale->Strings = TextTables::Texts(column);
            return locale;
        }
    }
    // A name that matches no language gives null, which callers must expect.
    return nullptr;
}

}

ASSET_SOURCE(LocaleStringsConfig, TableLocaleNames, LoadFromTables);

std::string LocaleStringsConfig::NameOf(SystemLanguage language) {
    return Format("Locale/{0}", language);
}

}
