/*
 * Fills the mythic chest popup with the chest's rewards and description, either from a chest
 * directly or from the icon item that was tapped.
 */
#include "meta/rewards/resources/MetaResourceMythicChestInfoUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/menu/ItemListUI.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceMythicChestConfig.h"

namespace game {

DESCRIBE(MetaResourceMythicChestInfoUI, IIconUIDataTooltip) {
    FIELD(Rewards);
    FIELD(Description);
}

void MetaResourceMythicChestInfoUI::Init(const MetaResourceMythicChestConfig& chest) {
    Rewards->Init(chest.Rewards, true);
    Description->SetText(chest.Description());
}

void MetaResourceMythicChestInfoUI::Init(const Ref<IIconUIData>& item) {
    // A cast of a null pointer yields null, so an empty item ends here, and a reward without a
    // configuration fails the next cast the same way.
    const auto* reward = dynamic_cast<const ResourceReward*>(item.Get());
    if (!reward) {
        return;
    }
    if (const auto* chest = dynamic_cast<const MetaResourceMythicChestConfig*>(reward->Config().Get())) {
        Init(*chest);
    }
}

}
