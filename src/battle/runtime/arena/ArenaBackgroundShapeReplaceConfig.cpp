/*
 * Finds, by skin name, which sprites are to be swapped for which others. The described List is
 * turned into nested maps at the first GetDictionary call, and later lookups use only those.
 */
#include "battle/runtime/arena/ArenaBackgroundShapeReplaceConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE(ArenaBackgroundShapeReplaceConfig::ForReplace) {
    FIELD(From);
    FIELD(To);
}

DESCRIBE(ArenaBackgroundShapeReplaceConfig::Skin) {
    FIELD(Name);
    FIELD(List);
}

DESCRIBE(ArenaBackgroundShapeReplaceConfig, Asset) {
    FIELD(List);
}

std::vector<std::string> ArenaBackgroundShapeReplaceConfig::GetSkins() const {
    std::vector<std::string> names;
    for (const Skin& skin : List) {
        names.push_back(skin.Name);
    }
    // Added by hand, so GetDictionary returns null for it unless the list has an entry of that
    // name.
    names.emplace_back("City");
    return names;
}

auto ArenaBackgroundShapeReplaceConfig::GetDictionary(const std::string& skin) -> const Replacements* {
    if (!_dictionary) {
        _dictionary.emplace();
        for (const Skin& entry : List) {
            Replacements replacements;
            for (const ForReplace& replacement : entry.List) {
                // If a sprite is listed twice in a skin, the later replacement wins.
                replacements[replacement.From] = replacement.To;
            }
            (*_dictionary)[entry.Name] = std::move(replacements);
        }
    }
    return _dictionary->Find(skin);
}

}
