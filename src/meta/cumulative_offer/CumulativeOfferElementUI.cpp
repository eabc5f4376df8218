/*
 * Draws one stage of the ladder from the offer's current state. Init takes the stage index and the
 * screen's callback, and works out the marks, the progress bar and the buttons from the spend and
 * the current stage. Collecting goes back through the callback, and the shop button through the
 * parent screen, so the element itself never changes the offer.
 */
#include "meta/cumulative_offer/CumulativeOfferElementUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/cumulative_offer/CumulativeOfferComponent.h"
#include "meta/cumulative_offer/CumulativeOfferUI.h"
#include "meta/menu/ItemListUI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(CumulativeOfferElementUI, Component) {
    FIELD(Collected);
    FIELD(Rewards);
    FIELD(Price);
    FIELD(CollectButton);
    FIELD(GoToButton);
    FIELD(Progress);
    FIELD(Gray);
    METHOD(OnCollect);
    METHOD(OnGoToShop);
}

void CumulativeOfferElementUI::Init(int32_t index, Callback collect) {
    const CumulativeOfferComponent& offer = Profile().CumulativeOffer();
    const CumulativeOfferConfig::Element* stage = offer.GetElement(index);
    Element = index;
    if (!stage) {
        GetSceneObject().SetActive(false);
        return;
    }
    GetSceneObject().SetActive(true);
    Collect = std::move(collect);
    const int32_t current = offer.Element();
    const int32_t spent = offer.Tier();
    const int32_t threshold = stage->Tier;
    Collected->SetActive(index < current);
    float fill = 1.0f;
    Gray->SetActive(spent < threshold);
    // The bar covers only the stretch since the previous threshold. With thresholds 10 and 30 and
    // a spend of 15, it fills 5 / 20 = 0.25; the first stage counts from 0. A span of zero or less
    // gives an empty bar instead of a bad division.
    if (spent < threshold) {
        const CumulativeOfferConfig::Element* previous = offer.GetElement(index - 1);
        const int32_t from = previous ? previous->Tier : 0;
        const int32_t span = threshold - from;
        fill = spent < from || span <= 0 ? 0.0f : static_cast<float>(spent - from) / static_cast<float>(span);
    }
    Progress->SetFillAmount(fill);
    Rewards->Init(stage->Rewards, true);
    Price->SetText(Purchaser::GetPriceSum(threshold));
    // The spend is compared here because the component's OnCollect does not compare it.
    CollectButton->GetSceneObject().SetActive(index == current && spent >= threshold);
    // A stage not yet collected shows exactly one of the two buttons: this one unless it can be
    // collected now. A collected stage shows neither.
    bool goTo = index != current;
    if (index < current) {
        goTo = false;
    } else if (spent < threshold) {
        goTo = true;
    }
    GoToButton->GetSceneObject().SetActive(goTo);
}

void CumulativeOfferElementUI::OnCollect() {
    // Empty until Init has run with an existing stage.
    if (Collect) {
        Collect();
    }
}

void CumulativeOfferElementUI::OnGoToShop() {
    if (const Handle<CumulativeOfferUI> screen = GetComponentInParent<CumulativeOfferUI>()) {
        screen->OnGoToShop();
    }
}

}
