/*
 * Fills the bubble with what a shout shows: a message, a picture, an item or a button. Each setter
 * switches on the parts it needs and relies on ResetAll having hidden the rest beforehand.
 * Pictures and items come through small provider objects asked at the moment of showing, so the
 * content follows the player's state at that time.
 */
#include "meta/shouts/HeroShoutSetters.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shouts/HeroShoutBubbleView.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE_ENUM(HeroShouts::Setters::ImageSetter::ImageParams::BudgePosition, Right, Left);

DESCRIBE(HeroShouts::Setters::TextSetter, IHeroShoutViewSetter) {
    FIELD(Text);
}

DESCRIBE(HeroShouts::Setters::ImageSetter::SelectSprite, HeroShouts::Setters::ImageSetter::ISpriteProvider) {
    FIELD(Sprites);
}

DESCRIBE(HeroShouts::Setters::ImageSetter::ImageParams) {
    FIELD(ShowNotification).Optional();
    FIELD(ShowArrowUpgrade).Optional();
    FIELD(ArrowPosition).Optional();
    FIELD(ArrowColor).Optional();
}

DESCRIBE(HeroShouts::Setters::ImageSetter, IHeroShoutViewSetter) {
    FIELD(Sprite);
    FIELD(Params).Optional();
}

DESCRIBE(HeroShouts::Setters::ItemSetter::BestItemToEquip, HeroShouts::Setters::ItemSetter::IItemProvider) {}
DESCRIBE(HeroShouts::Setters::ItemSetter::BestItemBetterThenEquipped, HeroShouts::Setters::ItemSetter::IItemProvider) {}
DESCRIBE(HeroShouts::Setters::ItemSetter::BestEquippedItemCanUpgrade, HeroShouts::Setters::ItemSetter::IItemProvider) {}

DESCRIBE(HeroShouts::Setters::ItemSetter, IHeroShoutViewSetter) {
    FIELD(Item);
    FIELD(IsWearable).Optional();
    FIELD(BudgeType).Optional();
}

DESCRIBE(HeroShouts::Setters::ButtonSetter, IHeroShoutViewSetter) {
    FIELD(WindowType);
}

}

namespace game::HeroShouts::Setters {

void TextSetter::SetTo(HeroShoutBubbleView& view) {
    view.Message->GetSceneObject().SetActive(true);
    // The text is drawn here, so a text with variants can read differently each time the shout
    // appears.
    view.Message->SetText(Text.GetRandomText());
}

Ref<Sprite> ImageSetter::SelectSprite::Get() {
    // An empty list gives no sprite, and the random pick is never asked to choose from nothing.
    if (Sprites.empty()) {
        return nullptr;
    }
    return CollectionExtensions::GetRandom(Sprites);
}

void ImageSetter::SetTo(HeroShoutBubbleView& view) {
    // A missing provider and an empty list both end as a null sprite.
    const Ref<engine::Sprite> sprite = Sprite ? Sprite->Get() : nullptr;
    view.IconContainer->SetActive(true);
    view.AnyIcon->GetSceneObject().SetActive(true);
    view.AnyIcon->SetSprite(sprite);
    view.AnyIconNotification->SetActive(Params.ShowNotification);
    // Returning here leaves both arrows as ResetAll set them, hidden.
    if (!Params.ShowArrowUpgrade) {
        return;
    }
    const bool left = Params.ArrowPosition == ImageParams::BudgePosition::Left;
    // One arrow at most is shown, on the side the parameters name; right is the default.
    const Handle<Image>& arrow = left ? view.AnyIconArrowUpgradeLeft : view.AnyIconArrowUpgradeRight;
    arrow->GetSceneObject().SetActive(true);
    arrow->SetColor(Params.ArrowColor);
}

Ref<EquipmentItem> ItemSetter::BestItemToEquip::Get() {
    // The profile is used without a test, so a current player must exist when an item shout is
    // set. The same holds for the two providers below.
    return IGetCurrentPlayer::Profile()->Equip().GetBestItemToEquip();
}

Ref<EquipmentItem> ItemSetter::BestItemBetterThenEquipped::Get() {
    return IGetCurrentPlayer::Profile()->Equip().GetBestItemBetterThenEquipped();
}

Ref<EquipmentItem> ItemSetter::BestEquippedItemCanUpgrade::Get() {
    return IGetCurrentPlayer::Profile()->Equip().GetBestEquippedItemCanUpgrade();
}

/// An item with the marks of the inventory; without an item (the shout's conditions should prevent it) no icon.
void ItemSetter::SetTo(HeroShoutBubbleView& view) {
    const Ref<EquipmentItem> item = Item ? Item->Get() : nullptr;
    if (!item) {
        return;
    }
    // The item shares this container with the plain picture, so it has to be switched on here too.
    view.IconContainer->SetActive(true);
    view.ItemIcon->GetSceneObject().SetActive(true);
    view.ItemIcon->Init(Ref<IEquipmentItemUIData>(item), false, {}, BudgeType, IsWearable);
}

void ButtonSetter::SetTo(HeroShoutBubbleView& view) {
    // ResetAll both disabled and hid the button, so both have to be undone.
    view.GoToButton->SetInteractable(true);
    view.GoToButtonContainer->SetActive(true);
    // Copied to a local so that the listener holds the value and does not depend on this setter
    // still existing at the click.
    const OpenWindowType type = WindowType;
    // Joins the listener that hides the bubble, which the controller adds before the setters run.
    view.GoToButton->onClick().Add([type] { UI::OpenWindow(type); });
}

}
