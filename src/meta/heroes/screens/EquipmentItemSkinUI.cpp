/*
 * Lists the skins of one item and lets the player preview, wear or buy them. Init builds one
 * element per configured skin and selects the worn one; from then on a tap goes through Select,
 * which stores SelectedSkin and redraws the details, hint, element marks and buttons from it. The
 * refresh methods use Item and SelectedSkin without checking them, so they need a successful
 * Select first. Ownership, prices and the worn skin are held outside the popup and read again on
 * each refresh.
 */
#include "meta/heroes/screens/EquipmentItemSkinUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/HeroesComponent.h"
#include "meta/heroes/screens/EquipmentItemSkinElementUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/PriceConsumeType.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EquipmentItemSkinUI, Component) {
    FIELD(ElementRef);
    FIELD(SelectedSkinIcon).Optional();
    FIELD(SelectedSkinName).Optional();
    FIELD(SelectedSkinDescription).Optional();
    FIELD(BonusIcon);
    FIELD(BonusValue);
    FIELD(ApplyButton);
    FIELD(BuyButton);
    FIELD(BuyPrice);
    FIELD(ComingSoon).Optional();
    FIELD(HeroFavoriteHint).Optional();
    FIELD(HeroFavoriteHintText).Optional();
    METHOD(OnApply);
    METHOD(OnBuy);
}

namespace {

void ShowIfSet(const Handle<SceneObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

void SetTextIfSet(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// An empty key gives an empty text without a lookup, which blanks the label instead of leaving the
// previous skin's words in it.
std::string LocalizedOrEmpty(const std::string& key) {
    return key.empty() ? std::string() : LocalizationExtensions::Localized(key);
}

}

void EquipmentItemSkinUI::Init(const Ref<EquipmentItem>& item) {
    Item = item;
    if (!Item || !Item->Config()) {
        return;
    }
    // The callbacks hold a handle rather than a bare pointer and test it, because they can be
    // called after the popup is gone.
    const Handle<EquipmentItemSkinUI> self(this);
    ApplyButton->onClick().Clear();
    ApplyButton->onClick().Add([self] {
        if (self) {
            self->OnApply();
        }
    });
    BuyButton->onClick().Clear();
    BuyButton->onClick().Add([self] {
        if (self) {
            self->OnBuy();
        }
    });
    const auto& skins = Item->Config()->Skins;
    for (size_t index = 0; index < skins.size(); ++index) {
        const Handle<EquipmentItemSkinElementUI> element = Instantiate(ElementRef, ElementRef->GetTransform().Parent());
        element->GetSceneObject().SetActive(true);
        // Elements are added in config order, so an element's position doubles as its skin index;
        // RefreshElements and GetNewSkinElement count on this.
        const auto skin = static_cast<int32_t>(index);
        element->Init(skins[index].Icon, [self, skin] {
            if (self) {
                self->Select(skin);
            }
        });
        Elements.push_back(element);
    }
    // The template is only a source for copies and sits under the same parent, so it is hidden to
    // keep a blank entry out of the list.
    ElementRef->GetSceneObject().SetActive(false);
    Select(Item->Skin);
}

// An index outside the item's skins is ignored and the earlier selection stays: with 3 skins, 0 to
// 2 are accepted, while -1 and 3 return at once.
void EquipmentItemSkinUI::Select(int32_t index) {
    if (!Item || !Item->Config() || index < 0 || index >= static_cast<int32_t>(Item->Config()->Skins.size())) {
        return;
    }
    SelectedSkin = index;
    EquipComponent& equip = Profile().Equip();
    // This comes before the refreshes so that RefreshElements reads the new mark after the skin
    // has been reported as seen.
    if (equip.IsSkinNew(*Item, index)) {
        equip.MarkSkinSeen(*Item, index);
    }
    ShowSelectedSkin();
    RefreshHeroFavoriteHint();
    RefreshElements();
    RefreshButtons();
}

void EquipmentItemSkinUI::ShowSelectedSkin() {
    const EquipmentItemConfig& config = *Item->Config();
    const EquipmentItemConfig::SkinConfig& skin = config.Skins[static_cast<size_t>(SelectedSkin)];
    if (SelectedSkinIcon) {
        SelectedSkinIcon->SetSprite(skin.Icon);
    }
    SetTextIfSet(SelectedSkinName, LocalizedOrEmpty(skin.Name));
    SetTextIfSet(SelectedSkinDescription, LocalizedOrEmpty(skin.Description));
    const EquipmentsConfig& catalogue = *Profile().Equip().Config();
    // The icon belongs to the base stat of the item's class, so it is the same for each skin of
    // the item; only the value differs.
    BonusIcon->SetSprite(catalogue.GetBaseStat(catalogue.BaseStatType(config.Class)).Icon);
    BonusValue->SetText("+" + StringExtensions::ToCurrenyString(skin.AddStatValue));
}

// False without an owner or without a selected hero. Heroes are matched by their config.
bool EquipmentItemSkinUI::IsOwnerSelected(const Ref<HeroConfig>& owner) const {
    const Ref<HeroItem> selected = Profile().Heroes().Selected();
    return owner && selected && selected->Config() == owner;
}

void EquipmentItemSkinUI::RefreshHeroFavoriteHint() {
    const Ref<HeroConfig> owner = Profile().Equip().GetFavoriteSkinOwner(*Item, SelectedSkin);
    const bool show = owner && !IsOwnerSelected(owner);
    ShowIfSet(HeroFavoriteHint, show);
    // The text needs the owner's caption, and show is true only when there is an owner.
    if (show) {
        SetTextIfSet(HeroFavoriteHintText,
                     LocalizationExtensions::Localized("equip_ui.hero_favorite_skin_hint", owner->Caption()));
    }
}

void EquipmentItemSkinUI::RefreshElements() {
    const EquipComponent& equip = Profile().Equip();
    for (size_t index = 0; index < Elements.size(); ++index) {
        const auto skin = static_cast<int32_t>(index);
        if (Elements[index]) {
            Elements[index]->SetState(!equip.IsSkinUnlocked(*Item, skin), skin == SelectedSkin, skin == Item->Skin,
                                      equip.IsSkinNew(*Item, skin));
        }
    }
}

void EquipmentItemSkinUI::RefreshButtons() {
    const EquipComponent& equip = Profile().Equip();
    const bool unlocked = equip.IsSkinUnlocked(*Item, SelectedSkin);
    const Ref<IShopItemPrice> price = equip.GetSkinPrice(*Item, SelectedSkin);
    const Ref<HeroConfig> owner = equip.GetFavoriteSkinOwner(*Item, SelectedSkin);
    // For a hero's favourite skin the selected hero alone decides, and the unlocked state is not
    // consulted; other skins need to be unlocked.
    const bool canApply = owner ? IsOwnerSelected(owner) : unlocked;
    ApplyButton->GetSceneObject().SetActive(canApply);
    if (canApply) {
        ApplyButton->SetInteractable(SelectedSkin != Item->Skin);
    }
    // At most one of buying and ComingSoon appears. A locked skin with a price and no owner can be
    // bought; without a price it shows ComingSoon. A favourite skin shows neither, so while its
    // hero is not selected just the hint is left.
    const bool canBuy = !unlocked && price && !owner;
    BuyButton->GetSceneObject().SetActive(canBuy);
    if (canBuy) {
        BuyPrice->Init(*price);
        BuyButton->SetInteractable(price->CanBuy());
    }
    ShowIfSet(ComingSoon, !unlocked && !price && !owner);
}

// The picture, texts and hint depend on the selection, which does not change here, so only the
// marks and buttons are redrawn.
void EquipmentItemSkinUI::OnApply() {
    Profile().Equip().SelectSkin(*Item, SelectedSkin);
    RefreshElements();
    RefreshButtons();
}

void EquipmentItemSkinUI::OnBuy() {
    const Handle<EquipmentItemSkinUI> self(this);
    // The index is copied because the player may tap another skin before the purchase reports
    // back; the bought skin is the one that gets worn and selected.
    const int32_t skin = SelectedSkin;
    Profile().Equip().BuySkin(Item, skin, [self, skin](PriceConsumeType paid) {
        // A result of None ends here, leaving the worn skin and the selection as they were.
        if (!self || paid == PriceConsumeType::None) {
            return;
        }
        self->Profile().Equip().SelectSkin(*self->Item, skin);
        self->Select(skin);
    });
}

// Gives an empty handle when no element is new. Skins are searched in list order, and the one Init
// selected has already been reported as seen.
Handle<SceneObject> EquipmentItemSkinUI::GetNewSkinElement() const {
    const EquipComponent& equip = Profile().Equip();
    for (size_t index = 0; index < Elements.size(); ++index) {
        if (Elements[index] && equip.IsSkinNew(*Item, static_cast<int32_t>(index))) {
            return Handle<SceneObject>(&Elements[index]->GetSceneObject());
        }
    }
    return {};
}

}
