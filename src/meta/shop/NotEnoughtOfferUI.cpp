/*
 * Sells a resource pack to a player who is short of something and offers shortcuts to other
 * places. Show opens the popup from the offers configuration and passes the shortfall and the pack
 * to Init, which fills the texts, the rewards and the location buttons. Buying hands the price a
 * callback that holds the pack itself, then closes the popup, so the grant does not depend on the
 * popup's lifetime. A location button closes the popup before it opens its window.
 */
#include "meta/shop/NotEnoughtOfferUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/RewardsPanelUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(NotEnoughtOfferUI::GoTo) {
    FIELD(Panel);
    FIELD(Button);
    FIELD(Icon);
    FIELD(Caption);
}

DESCRIBE(NotEnoughtOfferUI, Component) {
    FIELD(Resource);
    FIELD(Amount);
    FIELD(SaveText);
    FIELD(Rewards);
    FIELD(Price);
    FIELD(Places);
    METHOD(OnBuy);
    METHOD(Close);
}

namespace {

constexpr const char* NotEnoughtSource = "NotEnoughtOffer";

/// Grants a pack whose price was paid, whether or not its popup is still open.
void GrantPack(const Ref<OffersConfig::NotEnoughtResourceConfig>& pack, PriceConsumeType paid) {
    // A consume type of None means nothing was paid, so nothing is granted. The profile is looked
    // up here, when the payment ends, and without one the grant is skipped too.
    if (paid == PriceConsumeType::None || !IGetCurrentPlayer::Profile()) {
        return;
    }
    const Ref<ReceivedRewards> received =
        IGetCurrentPlayer::Profile()->Resources().CollectRewards(pack->Rewards, NotEnoughtSource, true);
    if (received) {
        UI::ShowRewards(received->GetList());
    }
}

}

Handle<NotEnoughtOfferUI> NotEnoughtOfferUI::Show(const OffersConfig& offers, Ref<IReward> missing,
                                                  Ref<OffersConfig::NotEnoughtResourceConfig> pack) {
    // Checked before the popup is made, so a missing pack never leaves an unfilled popup on
    // screen.
    if (!pack) {
        return nullptr;
    }
    const Handle<NotEnoughtOfferUI> popup = UI::ShowPopup(offers.NotEnoughtOfferUIPrefab);
    if (popup) {
        popup->Init(std::move(missing), std::move(pack));
    }
    return popup;
}

void NotEnoughtOfferUI::Init(Ref<IReward> missing, Ref<OffersConfig::NotEnoughtResourceConfig> pack) {
    NotEnoughtResource = std::move(missing);
    Config = std::move(pack);
    SaveText->SetText(Format("{0}%", Config->SavePrecent));
    Resource->Init(NotEnoughtResource);
    Amount->SetText(Localized("not_enought_offer_ui.description", NotEnoughtResource->Amount()));
    ShowRewards();
    Price->SetText(Config->Price->AmountText());
    for (size_t index = 0; index < Places.size(); ++index) {
        const auto& locations = Config->Locations;
        // Places are filled by index and the rest get null, which hides them: with 4 places and 2
        // locations, the places at 2 and 3 are hidden. Locations beyond the number of places are
        // not shown.
        ShowPlace(Places[index], index < locations.size() ? &locations[index] : nullptr);
    }
}

void NotEnoughtOfferUI::ShowRewards() {
    // Rewards go through a merge for display only; GrantPack collects the configured list itself.
    Rewards->Init(RewardsExtension::Merge(Config->Rewards));
}

// Fills one location button, or hides its panel when there is no location. A feature's own caption
// and icon take precedence, each falling back separately to the location's when the feature has
// none.
void NotEnoughtOfferUI::ShowPlace(GoTo& place, const OffersConfig::NotEnoughtResourceConfig::GoTo* location) {
    place.Panel->SetActive(location != nullptr);
    if (!location) {
        return;
    }
    const FeatureConfig* feature = location->Feature.Get();
    const std::string featureCaption = feature ? feature->Caption() : std::string();
    place.Caption->SetText(featureCaption.empty() ? Localized(location->Caption) : featureCaption);
    const Ref<Sprite> featureIcon = feature && feature->Icon ? feature->Icon->GetIcon() : nullptr;
    place.Icon->SetSprite(featureIcon ? featureIcon : location->Icon);
    place.Button->onClick().Clear();
    // Unlike the caption and icon, the target has no fallback: once a feature is set, its GoTo is
    // used and the location's Type is ignored. The value is copied into the handler, so a click
    // does not read the configuration again.
    const OpenWindowType window = feature ? feature->GoTo : location->Type;
    place.Button->onClick().Add(this, [popup = Handle<NotEnoughtOfferUI>(this), window] {
        popup->Close();
        UI::OpenWindow(window);
    });
}

void NotEnoughtOfferUI::OnBuy() {
    // The callback keeps its own reference to the pack, because Close destroys this popup and the
    // payment may complete later.
    Ref<OffersConfig::NotEnoughtResourceConfig> pack = Config;
    pack->Price->Consume(NotEnoughtSource, [pack](PriceConsumeType paid) { GrantPack(pack, paid); });
    Close();
}

void NotEnoughtOfferUI::Close() {
    Destroy(GetSceneObject());
}

}
