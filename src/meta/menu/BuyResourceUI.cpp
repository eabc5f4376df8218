/*
 * Sells a chosen number of units of one reward at a price per unit. Init must run before the other
 * methods, because Refresh and Buy read the reward and the price that it stores. The amount
 * buttons change one shared count and redraw both totals through Refresh. A purchase goes through
 * the profile's resources, then its result is shown, the completion callback runs and the popup's
 * object is destroyed.
 */
#include "meta/menu/BuyResourceUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/format/Text.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

namespace {

/// The key's own text when the language has it; else the key is the format itself.
template <class... Args>
std::string KeyOrFormat(const std::string& key, const Args&... args) {
    if (Localization::HasKey(key)) {
        return Localized(key, args...);
    }
    return engine::Format(key, args...);
}

}

DESCRIBE(BuyResourceUI, BehaviourWithPlayerProfile) {
    FIELD(Caption);
    FIELD(Description);
    FIELD(AmountText);
    FIELD(PriceAmountText);
    FIELD(PriceIcon);
    FIELD(Icon);
    FIELD(BuyButton);
    FIELD(RemoveButton).Optional();
    FIELD(BuySource).Optional();
    FIELD(CaptionKey).Optional();
    FIELD(DescriptionKey).Optional();
    METHOD(AddAmount);
    METHOD(RemoveAmount);
    METHOD(Buy);
}

void BuyResourceUI::WhenCreated() {
    BuyButton->onClick().Add(this, &BuyResourceUI::Buy);
}

void BuyResourceUI::Init(const Ref<IReward>& reward, const Ref<IPrice>& price, int startAmount) {
    Reward = reward;
    Price = price;
    Amount = startAmount;
    Caption->SetText(KeyOrFormat(CaptionKey, reward->Caption()));
    Description->SetText(KeyOrFormat(DescriptionKey, reward->Caption(), reward->Description()));
    PriceIcon->SetSprite(price->Icon());
    Icon->Init(reward);
    Refresh();
}

void BuyResourceUI::Refresh() {
    // Both totals scale with the count: three units of a reward of 50 at a price of 20 show 150
    // and 60.
    AmountText->SetText(StringExtensions::ToCurrenyString(Reward->Amount() * Amount));
    // The unit price is read back from its display text; a text that does not parse as a number
    // counts as 0, and so does the total shown.
    const int unitPrice = engine::Text::ParseInt(Price->AmountUI()).value_or(0);
    PriceAmountText->SetText(StringExtensions::ToCurrenyString(unitPrice * Amount));
    if (RemoveButton) {
        // At a count of 1 the button cannot be pressed; RemoveAmount relies on this for its lower
        // bound.
        RemoveButton->SetInteractable(Amount > 1);
    }
}

void BuyResourceUI::AddAmount() {
    ++Amount;
    Refresh();
}

void BuyResourceUI::RemoveAmount() {
    --Amount;
    Refresh();
}

void BuyResourceUI::Buy() {
    const Ref<ReceivedRewards> received = Profile().Resources().BuyReward(*Reward, *Price, Amount, BuySource);
    ShowBought(*received);
    if (OnBuyCompleted) {
        // The callback runs before the popup is destroyed, so it can still read the popup's
        // fields.
        OnBuyCompleted();
    }
    Destroy(GetSceneObject());
}

/// Units that turned into nothing else show as one reward of their sum; a chest bought opens as it always does.
void BuyResourceUI::ShowBought(const ReceivedRewards& received) {
    if (received.AdditionalReward.empty()) {
        UI::ShowRewards(RewardsExtension::Merge(received.Rewards));
        return;
    }
    UI::ShowRewards(&received);
}

}
