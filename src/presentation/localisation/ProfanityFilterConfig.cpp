/*
 * Decides whether a typed name may be used and, if not, shows the player the reason. Validate
 * relies on FindRefusal, which tries length, then markup and characters, then the loaded lists,
 * and stops at the first failure. The lists live in one shared asset that LoadAsync has to bring
 * in beforehand. A phrase is lowered, then checked as it is and once per replacement map, and a
 * single hit is enough.
 */
#include "presentation/localisation/ProfanityFilterConfig.h"

#include "core/assets/ObjectFromResources.h"
#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/SystemMessageUI.h"

#include <algorithm>

namespace game {

DESCRIBE(ProfanityFilterConfig::SymbolReplaces) {
    FIELD(Sybmol);
    FIELD(Replaces);
}

DESCRIBE(ProfanityFilterConfig::SymbolReplaceMap) {
    FIELD(Replaces);
}

DESCRIBE(ProfanityFilterConfig, Asset) {
    FIELD(Symbols);
    FIELD(Words);
    FIELD(White);
    FIELD(ReplaceMaps);
}

namespace {

using Shared = ObjectFromResources<ProfanityFilterConfig>;

constexpr int ShortestName = 4;
constexpr int ShortestProfanity = 3;
constexpr const char* ProfanityKey = "name_check.error.profanity";

/// In UTF-16 units.
int LengthOf(std::string_view text) {
    const std::u32string characters = engine::Text::Decode(text);
    // A character beyond U+FFFF takes two UTF-16 units, so a name of two emoji counts as 4 and
    // reaches ShortestName.
    const auto pairs = std::ranges::count_if(characters, [](char32_t character) { return character > 0xFFFF; });
    return static_cast<int>(characters.size() + pairs);
}

bool HasMarkup(std::string_view name) {
    // Without a '<' the inner search gives npos, from which nothing is found: "a>b" passes, "a<b>"
    // does not.
    return name.find('>', name.find('<')) != std::string_view::npos;
}

/// The key of the reason to refuse the name, or null.
const char* FindRefusal(const std::string& name) {
    if (LengthOf(name) < ShortestName) {
        return "name_check.error.no_characters";
    }
    if (HasMarkup(name) || !Localization::HasCharacters(name)) {
        return ProfanityKey;
    }
    if (!Shared::IsLoaded()) {
        return "name_check.error.not_ready";
    }
    return Shared::Get()->HasProfanityWords(name) ? ProfanityKey : nullptr;
}

std::string Normalise(std::string phrase, const ProfanityFilterConfig::SymbolReplaceMap& map) {
    for (const ProfanityFilterConfig::SymbolReplaces& symbol : map.Replaces) {
        // Each replacement works on the result of the one before, so the order of entries matters:
        // with "1" to "l" and then "l" to "i", "1" ends as "i".
        for (const std::string& lookAlike : symbol.Replaces) {
            phrase = engine::Text::Replace(phrase, lookAlike, symbol.Sybmol);
        }
    }
    return phrase;
}

std::string RemoveWholeWord(std::string phrase, const std::string& word) {
    // One space stays behind, so that the neighbours do not join into a new word.
    phrase = engine::Text::Replace(phrase, " " + word + " ", " ");
    if (phrase.starts_with(word + " ")) {
        phrase = engine::Text::Replace(phrase, word + " ", "");
    }
    if (phrase.ends_with(" " + word)) {
        phrase = engine::Text::Replace(phrase, " " + word, "");
    }
    return phrase;
}

}

void ProfanityFilterConfig::LoadAsync() {
    Shared::LoadAsync();
}

bool ProfanityFilterConfig::Validate(const std::string& name) {
    const char* refusal = FindRefusal(name);
    if (refusal) {
        SystemMessageUI::Show(Localized(refusal), Localized("name_check.error.ok"));
    }
    return !refusal;
}

bool ProfanityFilterConfig::HasProfanityWords(const std::string& phrase) const {
    const std::string lowered = engine::Text::ToLower(phrase);
    const auto isProfaneUnder = [&](const SymbolReplaceMap& map) { return DoCheck(Normalise(lowered, map)); };
    return DoCheck(lowered) || std::ranges::any_of(ReplaceMaps, isProfaneUnder);
}

bool ProfanityFilterConfig::DoCheck(std::string phrase) const {
    for (const std::string& word : White) {
        // RemoveWholeWord needs a space beside the word, so a phrase that is nothing else is
        // tested here. With "ab" and "cd" listed, "ab cd" shrinks to "cd" and then matches.
        if (phrase == word) {
            return false;
        }
        phrase = RemoveWholeWord(std::move(phrase), word);
    }
    if (LengthOf(phrase) < ShortestProfanity) {
        return false;
    }
    // Entries match inside words too. An empty entry would match every phrase that gets this far.
    const auto isInPhrase = [&](const std::string& entry) { return phrase.find(entry) != std::string::npos; };
    return std::ranges::any_of(Symbols, isInPhrase) || std::ranges::any_of(Words, isInPhrase);
}

}
