#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {

/// An object that is shared rather than owned: data refers to it by name, and cloning stops at it. See Assets.
class Asset : public virtual Object {
public:
    /// The last part of its path: "Walker".
    std::string_view AssetName() const;
    /// The name that it is loaded by: "Enemies/Walker". Empty for one that was made at run time or written in place.
    const std::string& AssetPath() const { return _assetPath; }
    void SetAssetPath(std::string path) { _assetPath = std::move(path); }

    /// For a run-time copy that is no longer wanted: every reference to it tests false from now on.
    void DestroyAsset() { MarkDestroyed(); }

private:
    std::string _assetPath;
};

}
