#pragma once

#include "engine/reflect/Asset.h"

namespace game {

/// A direct reference to an asset of any type, or to none. Content writes it as the asset's name.
struct RootRefConfigAsset {
    engine::Ref<Asset> Ref;

    operator engine::Ref<Asset>() const { return Ref; }
};

}
