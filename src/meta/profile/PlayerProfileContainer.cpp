/*
 * Builds the record of a new player and checks the configuration list against the components that
 * will read it. The record is filled through the models it hands out, so a model that is absent is
 * skipped. The check needs no profile: it makes each slot's component just to ask for its
 * configuration type.
 */
#include "meta/profile/PlayerProfileContainer.h"

#include "engine/build_info/BuildInfo.h"
#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/abtests/ABTestComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>

namespace game {

DESCRIBE(PlayerProfileContainer::StartConfig) {
    FIELD(Gold);
    FIELD(Gems);
    FIELD(Items);
}

DESCRIBE(PlayerProfileContainer, Asset) {
    FIELD(InitConfig);
    FIELD(Configs);
}

Ref<ProfileModel> PlayerProfileContainer::StartConfig::GetInitSave() const {
    Ref<ProfileModel> record = New<ProfileModel>();
    // Starting at the current version, 3, a new record is behind none of the migration steps.
    record->SaveVersion = PlayerProfile::SaveVersion;
    record->AppVersion = BuildInfo::Version();
    if (const Ref<ResourcesComponent::Model> wallet = record->GetData<ResourcesComponent::Model>()) {
        wallet->Init(Gold, Gems);
    }
    if (const Ref<EquipComponent::Model> equipment = record->GetData<EquipComponent::Model>()) {
        equipment->Init(Items);
    }
    if (const Ref<ABTestComponent::Model> tests = record->GetData<ABTestComponent::Model>()) {
        tests->IsNew = true;
    }
    return record;
}

void PlayerProfileContainer::CheckContent() const {
    for (size_t index = 0; index < ProfileSlotCount; ++index) {
        const ProfileSlot slot = static_cast<ProfileSlot>(index);
        const Ref<IProfileComponent> component = ProfileComponentFactory::Make(slot);
        // Asked of a component that has had neither SetProfile nor Init, so ConfigType must not
        // depend on them. The first type without a match throws.
        const TypeInfo* type = component->ConfigType();
        if (type && !HasConfigOf(*type)) {
            Throw(Format("Configs has no {0}, which the profile's {1} takes", type->Name(),
                         ProfileComponentFactory::SlotName(slot)));
        }
    }
}

bool PlayerProfileContainer::HasConfigOf(const TypeInfo& type) const {
    // Empty entries in the list are allowed and match nothing.
    return std::ranges::any_of(Configs, [&](const Ref<Asset>& config) { return config && type.Accepts(*config); });
}

}
