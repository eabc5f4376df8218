/*
 * Shows one place of the trader's offer and handles its purchase. SetTo remembers the place and
 * the owner's callback, then draws the skill rolled there; Buy later uses that same index and
 * calls back so that the owner can redraw.
 */
#include "meta/events/archer/ArcherTraderSkillProductUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/archer/ArcherMetaSkillConfig.h"
#include "meta/events/archer/ArcherSkillRaritySwitcher.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <string>

namespace game {

DESCRIBE(ArcherTraderSkillProductUI, Component) {
    FIELD(ItemContainer);
    FIELD(Title);
    FIELD(Icon);
    FIELD(BackSwitcher);
    FIELD(Price);
    FIELD(BuyButton);
    FIELD(RolledIndex);
}

void ArcherTraderSkillProductUI::WhenCreated() {
    BuyButton->onClick().Add(this, &ArcherTraderSkillProductUI::Buy);
}

void ArcherTraderSkillProductUI::SetTo(std::int32_t rolledIndex, Callback onRefresh) {
    RolledIndex = rolledIndex;
    OnRefreshAction = std::move(onRefresh);
    const Ref<ArcherMetaSkillConfig> skill = Profile().Archer().GetRolledSkill(rolledIndex);
    // A place with no skill hides its container and stops here, leaving the old texts in place but
    // unseen.
    ItemContainer->SetActive(static_cast<bool>(skill));
    if (!skill) {
        return;
    }
    Title->SetText(skill->LocalizedTitle());
    Icon->SetSprite(skill->Icon);
    BackSwitcher->SetTo(skill->Rarity);
    Price->SetText(std::to_string(skill->Price));
}

void ArcherTraderSkillProductUI::Buy() {
    ArcherComponent& archer = Profile().Archer();
    // The slot is tested before the coins, so a player with no free slot gets the message even
    // when coins are short too, instead of being offered a pack that would not help.
    if (!archer.HasEmptySlotForMetaSkill()) {
        UI::ShowGlobalMessage(Localized("archer.ui.trader.no_empty_slot"));
        return;
    }
    if (!archer.EnoughCoinsToBuyMetaSkill(RolledIndex)) {
        UI::OpenArcherDiscount();
        return;
    }
    archer.BuyMetaSkill(RolledIndex);
    // A purchase fills a slot as well as changing the offer, so the redraw is left to the owner,
    // which knows both.
    if (OnRefreshAction) {
        OnRefreshAction();
    }
}

}
