#pragma once

#include "engine/format/Format.h"
#include "engine/reflect/Asset.h"

namespace game {

/// Any value as text for a log. An object reads as its asset name or its type, and a missing one as nothing.
template <class T>
std::string DebugText(const T& value) {
    if constexpr (requires { Cast<Asset>(value.Get()); }) {
        if (!value) {
            return {};
        }
        const Asset* asset = Cast<Asset>(value.Get());
        return asset ? std::string(asset->AssetName()) : TypeInfo::Of(*value).Name();
    } else {
        return ToText(value);
    }
}

}
