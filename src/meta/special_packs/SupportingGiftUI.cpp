/*
 * Offers one free gift in a popup and grants it on request. On creation it asks the config for the
 * first gift that qualifies and removes itself when there is none to show. Otherwise Init records
 * the showing, keeps the gift and fills the widgets, and Collect later grants what was kept.
 */
#include "meta/special_packs/SupportingGiftUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/special_packs/SpecialPacksPopupConditions.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(SupportingGiftUI, Component) {
    FIELD(Caption);
    FIELD(Description);
    FIELD(Rewards);
    FIELD(Config);
    METHOD(Collect);
}

namespace {

constexpr const char* GiftSource = "SupportingGift";

}

// An earlier gift already shown today keeps a later one back too: only the first gift that qualifies is offered.
void SupportingGiftUI::WhenCreated() {
    const SupportingGiftConfig::Gift* gift = Config ? Config->FirstMet() : nullptr;
    // The null test on the gift has to come before CanShow, which is given the dereferenced gift.
    if (!HasProfile() || !gift || !PopupShowConditions::SupportingGift::CanShow(*gift)) {
        Destroy(GetSceneObject());
        return;
    }
    Init(*gift);
}

void SupportingGiftUI::Init(const SupportingGiftConfig::Gift& gift) {
    // The day's record is made on showing, not on collecting, which is why closing the popup
    // forfeits the gift.
    PopupShowConditions::SupportingGift::MarkShowed(gift);
    // A copy, so Collect grants what was shown without asking the config again, even if the
    // condition no longer holds by then.
    Gift = gift;
    Caption->SetText(Localized(gift.Caption));
    Description->SetText(Localized(gift.Description));
    Rewards->Init(gift.Rewards, true);
}

void SupportingGiftUI::Collect() {
    if (!Gift || !HasProfile()) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().Resources().CollectRewards(Gift->Rewards, GiftSource, true);
    // Cleared only after the rewards were read from it. From here a second press finds no gift and
    // returns, so the rewards are granted once.
    Gift.reset();
    UI::ShowRewards(received.Get());
    Destroy(GetSceneObject());
}

}
