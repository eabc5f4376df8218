#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/reflect/Asset.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace game {

/// For each skin of background, the pictures that replace those of a landscape's sprite shapes.
class ArenaBackgroundShapeReplaceConfig final : public Asset {
public:
    /// Applies to a shape's fill and to its edge sprites alike.
    struct ForReplace {
        Ref<Sprite> From;
        Ref<Sprite> To;
    };

    struct Skin {
        std::string Name;
        std::vector<ForReplace> List;
    };

    using Replacements = OrderedMap<Ref<Sprite>, Ref<Sprite>>;

    std::vector<Skin> List;

    /// With the skin that landscapes are drawn in, which replaces nothing, last.
    std::vector<std::string> GetSkins() const;
    /// Null for an unknown skin. The list is read once, at the first call.
    const Replacements* GetDictionary(const std::string& skin);

private:
    std::optional<OrderedMap<std::string, Replacements>> _dictionary;
};

}
