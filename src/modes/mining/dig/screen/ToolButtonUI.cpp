/*
 * Shows one tool's stock or its advertisement offer, and turns taps and icon drags into events for
 * listeners. Setup binds the button to the resource of its tool type; after that each frame picks
 * the offer or the count and rewrites a text only when its remembered value differs. During a drag
 * the icon is moved to another parent, and the end of the drag puts it back. The profile's mining
 * component supplies the stock, the settings and the offers.
 */
#include "modes/mining/dig/screen/ToolButtonUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"
#include "meta/ads/Ads.h"
#include "meta/events/IReplenishingResource.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/screen/DragReceiverUI.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ToolButtonUI, Component) {
    FIELD(ToolType);
    FIELD(Icon);
    FIELD(CountText);
    FIELD(ReplenishTimeContainer).Optional();
    FIELD(ReplenishTimeText);
    FIELD(DragReceiver);
    FIELD(Button);
    FIELD(DragContainer);
    FIELD(IconContainer);
    FIELD(Selected);
    FIELD(AdsButtonContainer);
    FIELD(AdsButton);
    FIELD(AdsToolIcon);
    FIELD(AdsToolReceiveCountText);
    FIELD(AttemptsLeftText);
    METHOD(OnAdsButton);
    METHOD(Clicked);
}

game::MiningComponent& ToolButtonUI::MiningComponent() {
    return Profile().Mining();
}

const MiningConfig& ToolButtonUI::Config() {
    return *MiningComponent().Config();
}

void ToolButtonUI::WhenCreated() {
    DragReceiver->OnBeginDragEvent.Add(this, &ToolButtonUI::OnBeginDrag);
    DragReceiver->OnDragEvent.Add(this, &ToolButtonUI::OnDrag);
    DragReceiver->OnEndDragEvent.Add(this, &ToolButtonUI::OnEndDrag);
    _originalIconParent = IconContainer->GetTransform().Parent();
    const MiningConfig::ToolResourcesSettings::ToolSettings* settings =
        Config().ToolResources.GetToolSettings(ToolType);
    const game::MiningComponent::ToolAdsData adsData = MiningComponent().GetToolAdsData(ToolType);
    // Both resource pointers must be set before Refresh at the end, which reads the stock through
    // them.
    _toolResource = &MiningComponent().GetToolResource(ToolType);
    Button->onClick().Add(this, &ToolButtonUI::Clicked);
    // The cast gives null for a stock that does not refill, and RefreshCount chooses the text
    // format by that.
    _replenishingToolResource = dynamic_cast<IReplenishingResource*>(_toolResource);
    // Without settings for this tool both icons keep the sprites they already have.
    if (settings) {
        Icon->SetSprite(settings->Icon);
        AdsToolIcon->SetSprite(settings->Icon);
    }
    AdsButton->onClick().Add(this, &ToolButtonUI::OnAdsButton);
    AdsToolReceiveCountText->SetText(Format("x{0}", adsData.ReceiveCount));
    Refresh();
}

void ToolButtonUI::EachFrame() {
    Refresh();
}

// The offer and the count exclude each other: while the offer is up, the count text is left as it
// was.
void ToolButtonUI::Refresh() {
    const bool offer = MiningComponent().ShouldShowAdsButton(ToolType);
    AdsButtonContainer->SetActive(offer);
    if (offer) {
        RefreshAds();
        return;
    }
    RefreshCount();
}

// Both remembered values are dropped together, because the change is noticed by whichever view is
// on screen and the other must also be rewritten when it appears. The stock count stays
// remembered, as it is only digits and a slash.
bool ToolButtonUI::LanguageChanged() {
    if (!_shownLanguage.Changed()) {
        return false;
    }
    _shownAttempts.reset();
    _shownRemainTime.reset();
    return true;
}

void ToolButtonUI::RefreshAds() {
    if (ReplenishTimeContainer) {
        ReplenishTimeContainer->SetActive(false);
    }
    LanguageChanged();
    const std::int32_t attempts = MiningComponent().GetAdsLeftAttempts(ToolType);
    // An empty optional differs from every number, so the first pass, or the first after a
    // language change, writes the text even for 0 attempts.
    if (_shownAttempts != attempts) {
        _shownAttempts = attempts;
        AttemptsLeftText->SetText(Localized("mining_ui.ads_attempts_left", attempts));
    }
}

void ToolButtonUI::RefreshCount() {
    if (_replenishingToolResource) {
        RefreshReplenishingCount();
        return;
    }
    RefreshCommonCount();
}

void ToolButtonUI::RefreshReplenishingCount() {
    const IReplenishingResource& resource = *_replenishingToolResource;
    // Amount and maximum are compared as a pair, so a raised maximum alone, such as 5/10 to 5/12,
    // also rewrites the text.
    const std::pair<std::int32_t, std::int32_t> count{resource.GetAmount(), resource.GetMaxAmount()};
    if (_shownCount != count) {
        _shownCount = count;
        CountText->SetText(Format("{0}/{1}", count.first, count.second));
    }
    if (ReplenishTimeContainer) {
        ReplenishTimeContainer->SetActive(resource.IsReplenishing());
    }
    LanguageChanged();
    const std::int32_t remainTime = resource.GetRemainTime();
    if (_shownRemainTime != remainTime) {
        _shownRemainTime = remainTime;
        ReplenishTimeText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remainTime));
    }
}

void ToolButtonUI::RefreshCommonCount() {
    // The second half is a constant 0, so only the amount can cause a rewrite.
    const std::pair<std::int32_t, std::int32_t> count{_toolResource->GetAmount(), 0};
    if (_shownCount != count) {
        _shownCount = count;
        CountText->SetText(Format("{0}", count.first));
    }
}

void ToolButtonUI::OnAdsButton() {
    if (!Ads::CanShowAds(true)) {
        return;
    }
    // The callback copies the tool type instead of capturing the button, so it does not depend on
    // the button still existing when the advertisement ends. It also looks the profile up again
    // and grants nothing if there is none or the showing failed.
    const MiningToolType toolType = ToolType;
    Ads::OnShowAds(
        Config().Analytics.ToolAdsId,
        [toolType](bool success) {
            if (success && HasProfile()) {
                Profile().Mining().CollectToolsByAds(toolType);
            }
        },
        EnumName(toolType));
}

void ToolButtonUI::Clicked() {
    OnClicked.Raise();
}

// The anchored position is relative to the parent, so it has to be saved before the icon moves to
// the drag layer.
void ToolButtonUI::OnBeginDrag(const engine::PointerEvent& event) {
    OnBeginDragEvent.Raise(event.Position);
    _originalPosition = IconContainer->AnchoredPosition();
    IconContainer->GetTransform().SetParent(&DragContainer->GetTransform(), engine::Keep::LocalPlacement);
    SetDraggedPosition(event);
}

void ToolButtonUI::SetDraggedPosition(const engine::PointerEvent& event) {
    const engine::Transform& plane = DragContainer->GetTransform();
    const std::optional<Vector2> local = engine::CanvasSpace::ScreenToLocal(plane, event.Position, event.PressCamera);
    // When the pointer cannot be mapped onto the drag plane, the icon stays where it was last
    // placed.
    if (local) {
        IconContainer->GetTransform().SetPosition(plane.TransformPoint({local->X, local->Y, 0.0f}));
    }
}

void ToolButtonUI::OnDrag(const engine::PointerEvent& event) {
    OnDragEvent.Raise(event.Position);
    SetDraggedPosition(event);
}

void ToolButtonUI::OnEndDrag(const engine::PointerEvent& event) {
    OnEndDragEvent.Raise(event.Position);
    // The parent is restored first, because the saved position only has meaning under the original
    // parent.
    IconContainer->GetTransform().SetParent(_originalIconParent, engine::Keep::LocalPlacement);
    IconContainer->SetAnchoredPosition(_originalPosition);
}

void ToolButtonUI::SetSelected(bool isSelected) {
    Selected->SetActive(isSelected);
}

}
