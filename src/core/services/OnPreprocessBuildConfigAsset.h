#pragma once

#include "engine/reflect/Asset.h"

namespace game {

/// A configuration asset that prepares its data before the game is packaged. The running game never calls the hook.
class OnPreprocessBuildConfigAsset : public Asset {
public:
    /// The asset's place in the order of preparation.
    virtual int PreprocessBuildPriority() const { return 0; }
    virtual void OnPreprocessBuild() = 0;
};

}
