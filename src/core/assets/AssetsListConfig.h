#pragma once

#include "core/assets/StaticRef.h"
#include "engine/assets/Assets.h"
#include "engine/object/Log.h"

namespace game {

/// The one list of the assets of a type, loaded by the type's name followed by "List". Describe each list type:
/// `using HeroConfigList = AssetsListConfig<HeroConfig>; DESCRIBE(HeroConfigList, Asset) { FIELD(List); }`.
template <class T>
class AssetsListConfig : public Asset {
public:
    std::vector<Ref<T>> List;

    /// The loaded list, or none before the first Instance. Emptied with the other statics.
    static Ref<AssetsListConfig>& CachedInstance() { return StaticRef<AssetsListConfig, AssetsListConfig>(); }

    /// A missing list is logged once, and an empty one takes its place.
    static Ref<AssetsListConfig> Instance() {
        Ref<AssetsListConfig>& cachedInstance = CachedInstance();
        if (cachedInstance) {
            return cachedInstance;
        }
        const std::string name = std::string(TypeOf<T>().ShortName()) + "List";
        cachedInstance = Assets::Load<AssetsListConfig>(name);
        if (!cachedInstance) {
            Log::Error("Failed load from resource list " + name);
            cachedInstance = New<AssetsListConfig>();
        }
        return cachedInstance;
    }

    static const std::vector<Ref<T>>& GetAll() { return Instance()->List; }
    static Ref<T> Get(std::string_view name) { return Instance()->GetByName(name); }

    /// The first item of exactly that asset name; empty when there is none.
    Ref<T> GetByName(std::string_view name) const {
        for (const Ref<T>& item : List) {
            if (item && item->AssetName() == name) {
                return item;
            }
        }
        return nullptr;
    }

    virtual std::vector<Ref<T>> FilterList(std::vector<Ref<T>> list) const { return list; }
};

}
