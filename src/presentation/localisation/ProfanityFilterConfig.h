#pragma once

#include "engine/reflect/Asset.h"

namespace game {

/// Checks the names that players type. Its lists are written in lower case.
class ProfanityFilterConfig final : public Asset {
public:
    struct SymbolReplaces {
        std::string Sybmol;                 ///< What each of the look-alikes stands for.
        std::vector<std::string> Replaces;  ///< The look-alikes.
    };

    /// One way of reading look-alike characters. Maps are tried one by one and never combine.
    struct SymbolReplaceMap {
        std::vector<SymbolReplaces> Replaces;
    };

    std::vector<std::string> Symbols;
    std::vector<std::string> Words;
    std::vector<std::string> White;  ///< Harmless as whole words, although they contain a listed one.
    std::vector<SymbolReplaceMap> ReplaceMaps;

    /// Call it when a naming screen opens: until the lists are loaded, Validate refuses every name.
    static void LoadAsync();
    /// Whether the name may be used. If not, a message box tells the player why.
    static bool Validate(const std::string& name);

    bool HasProfanityWords(const std::string& phrase) const;
    /// One check of a phrase that is already normalised.
    bool DoCheck(std::string phrase) const;
};

}
