#pragma once

#include "engine/assets/Assets.h"

namespace game {

/// A field that loads its asset on first use. Content writes it as the asset's name.
template <class T>
class AssetRef {
public:
    std::string Path;

    /// Empty when there is no such asset; the next call then tries again.
    engine::Ref<T> Ref() const {
        if (!_obj && !Path.empty()) {
            _obj = Assets::Load<T>(Path);
        }
        return _obj;
    }

    operator engine::Ref<T>() const { return Ref(); }

    void ReadJson(const Json& json) {
        Path = json.IsNull() ? "" : json.AsText();
        _obj = {};
    }

    Json WriteJson() const { return Path; }

private:
    mutable engine::Ref<T> _obj;
};

}
