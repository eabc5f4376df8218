#pragma once

#include "core/assets/StaticRef.h"
#include "engine/assets/Assets.h"
#include "engine/object/Log.h"

namespace game {

/// The one shared asset of a type. Unless a name is given, it is loaded by the type's own.
template <class T>
class ObjectFromResources {
public:
    static bool IsLoaded() { return static_cast<bool>(Instance()); }

    /// Empty when there is no such asset; the next call then tries again.
    static Ref<T> Get(std::string_view name = {}) {
        if (!IsLoaded()) {
            Set(Assets::Load<T>(NameOrDefault(name)));
        }
        return Instance();
    }

    static void LoadAsync(std::string_view name = {}) {
        if (!IsLoaded()) {
            Assets::LoadAsync<T>(std::string(NameOrDefault(name)), &TakeLoaded);
        }
    }

    static void Set(Ref<T> instance) { Instance() = std::move(instance); }

private:
    static Ref<T>& Instance() { return StaticRef<T, ObjectFromResources>(); }
    static std::string_view NameOrDefault(std::string_view name) {
        return name.empty() ? TypeOf<T>().ShortName() : name;
    }

    static void TakeLoaded(Ref<T> loaded) {
        if (IsLoaded()) {
            Log::Error("Instance already loaded " + std::string(Instance()->AssetName()));
        } else {
            Set(std::move(loaded));
        }
    }
};

}
