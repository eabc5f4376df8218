/*
 * Shows one trader slot in one of four states and handles unlocking and selling. SetTo reads the
 * slot's state from the archer event and stores what the button handlers need later. After a
 * change the handlers call the owner's callback instead of redrawing themselves.
 */
#include "meta/events/archer/ArcherTraderSlotUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/events/archer/ArcherComponent.h"
#include "meta/events/archer/ArcherMetaSkillConfig.h"
#include "meta/events/archer/ArcherSkillRaritySwitcher.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextWithButtonTooltip.h"

#include <string>

namespace game {

DESCRIBE(ArcherTraderSlotUI, Component) {
    FIELD(HasSkillContainer);
    FIELD(NoSkillContainer);
    FIELD(AddSlotContainer);
    FIELD(NoSlotContainer);
    FIELD(Icon);
    FIELD(BackSwitcher);
    FIELD(UnlockPriceText);
    FIELD(UnlockSlotButton);
    FIELD(Tooltip);
    FIELD(Slot);
    FIELD(DisableButtons);
}

void ArcherTraderSlotUI::WhenCreated() {
    UnlockSlotButton->onClick().Add(this, &ArcherTraderSlotUI::Unlock);
}

void ArcherTraderSlotUI::SetTo(std::int32_t slot, Callback onRefresh, bool disableButtons) {
    Slot = slot;
    OnRefreshAction = std::move(onRefresh);
    DisableButtons = disableButtons;
    ArcherComponent& archer = Profile().Archer();
    Skill = archer.GetSlotSkill(slot);
    const bool open = archer.IsSlotUnlocked(slot);
    // If GetSlotToUnlock gives 2, a locked slot 2 shows the offer to open it, while a locked slot
    // 3 shows as plainly locked.
    const bool next = archer.GetSlotToUnlock() == slot;
    // The four conditions exclude each other and cover every case, so exactly one container is
    // active.
    HasSkillContainer->SetActive(open && Skill);
    NoSkillContainer->SetActive(open && !Skill);
    AddSlotContainer->SetActive(!open && next);
    NoSlotContainer->SetActive(!open && !next);
    if (open && Skill) {
        ShowSkill();
    } else {
        // Views are reused, so a tooltip left from an earlier skill must be switched off.
        Tooltip->SetEnabled(false);
    }
    // The call takes no slot, so each view gets the same price, whatever its state.
    UnlockPriceText->SetText(std::to_string(archer.GetSlotUnlockPrice()));
}

// Needs Skill to be set; SetTo calls it only for an open slot that holds one.
void ArcherTraderSlotUI::ShowSkill() {
    ArcherComponent& archer = Profile().Archer();
    Icon->SetSprite(Skill->Icon);
    BackSwitcher->SetTo(Skill->Rarity);
    Tooltip->SetEnabled(true);
    const Ref<Sprite> coins = archer.Config() ? archer.Config()->CoinsIcon : nullptr;
    // The tooltip keeps the sell callback, which may outlive this view, so it captures a handle
    // and tests it before selling. The amount shown is the skill's full Price.
    Tooltip->SetTo(Skill->LocalizedTitle(), Localized("archer.ui.trader.slots.sell"), coins,
                   std::to_string(Skill->Price), [self = Handle<ArcherTraderSlotUI>(this)] {
                       if (self) {
                           self->Sell();
                       }
                   });
}

void ArcherTraderSlotUI::Unlock() {
    // The button stays subscribed in the read-only view, so the handler itself has to refuse the
    // click.
    if (DisableButtons) {
        return;
    }
    ArcherComponent& archer = Profile().Archer();
    if (!archer.EnoughCoinsToUnlockSlot()) {
        UI::OpenArcherDiscount();
        return;
    }
    // No slot number is passed: the event unlocks its own next slot, the one whose view shows the
    // add container.
    archer.UnlockSlotByPrice();
    if (OnRefreshAction) {
        OnRefreshAction();
    }
}

void ArcherTraderSlotUI::Sell() {
    if (DisableButtons) {
        return;
    }
    // The sale comes first because it returns the rewards that the window then shows.
    const Ref<ReceivedRewards> received = Profile().Archer().SellSlotSkill(Slot);
    UI::ShowRewards(received.Get(), {}, {}, false, Handle<Transform>(&GetTransform()), true);
    // The tooltip still describes the sold skill, so it is hidden before the owner redraws the
    // slot.
    Tooltip->Hide();
    if (OnRefreshAction) {
        OnRefreshAction();
    }
}

}
