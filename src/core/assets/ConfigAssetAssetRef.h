#pragma once

#include "engine/assets/Assets.h"

namespace game {

/// A reference that loads its asset on first use and can be made to let go of it when the game restarts loading.
/// Content writes it as the name of the real asset. Two references to one asset are two objects: compare the assets.
class ConfigAssetAssetRef : public virtual Object {
public:
    /// The references that have loaded their asset.
    static inline std::vector<Handle<ConfigAssetAssetRef>> Loaded;

    std::string Path;

    /// Makes every reference load afresh on its next use.
    static void Reset();
    /// Logs the names of the loaded references as one error.
    static void Print();

    /// The last part of the path.
    std::string_view AssetName() const;
    virtual void DoReset() = 0;
};

/// Such a reference to a T. Derive from it, and describe the class in its .cpp:
/// `DESCRIBE(UnitConfigRef, ConfigAssetAssetRef) { type.Shorthand("Path"); }`.
template <class T>
class ConfigAssetAssetRefOf : public ConfigAssetAssetRef {
public:
    /// Empty when there is no such asset; the next call then tries again.
    engine::Ref<T> Ref() {
        if (!_obj && !Path.empty()) {
            _obj = Assets::Load<T>(Path);
            if (_obj) {
                Loaded.push_back(this);
            }
        }
        return _obj;
    }

    /// The asset of a reference that may itself be missing.
    static engine::Ref<T> AssetOf(Handle<ConfigAssetAssetRefOf> reference) {
        return reference ? reference->Ref() : nullptr;
    }

    void DoReset() override { _obj = {}; }

    void CheckContent() const {
        if (!Path.empty()) {
            Assets::Require<T>(Path);
        }
    }

private:
    engine::Ref<T> _obj;
};

}
