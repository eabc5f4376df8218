#pragma once

#include "engine/reflect/Asset.h"
#include "presentation/localisation/SystemLanguage.h"

namespace game {

/// The texts of one language, in step with LocalizationConfig::Keys. The game's own are made from the text tables.
class LocaleStringsConfig final : public Asset {
public:
    std::vector<std::string> Strings;

    /// The name that a language's asset is loaded by: "Locale/English".
    static std::string NameOf(SystemLanguage language);
};

}
