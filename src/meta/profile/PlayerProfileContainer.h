#pragma once

#include "engine/reflect/Asset.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/profile/IProfileComponent.h"
#include "meta/profile/ProfileComponentList.h"

namespace game {

/// What a new player starts with, and the configuration assets that every profile is made with.
class PlayerProfileContainer final : public Asset {
public:
    /// The start values of a new save.
    struct StartConfig {
        int Gold = 0;
        int Gems = 0;
        std::vector<EquipComponent::StartItem> Items;  ///< The equipment a new player wears.

        /// A new record: the current save version and application version, and the start wallet.
        Ref<ProfileComponentList::ProfileModel> GetInitSave() const;
    };

    StartConfig InitConfig;
    /// Handed to every new profile; each component takes the first of its own type.
    ProfileConfigs Configs;

    /// Every component that takes a configuration finds one in Configs.
    void CheckContent() const;

private:
    bool HasConfigOf(const TypeInfo& type) const;
};

}
