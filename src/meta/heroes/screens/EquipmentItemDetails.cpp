/*
 * Fills the details panel of one inventory item and carries out the actions of its buttons. SetTo
 * stores the item and the controls flag, then the Show and Update helpers read both from the
 * members to fill their parts. Actions go to the profile's equip component; a successful upgrade
 * or build ends in Refresh, which runs SetTo again with the stored values, while wearing or taking
 * off ends in OnBack, which closes the panel. Gear-only parts go through Equipment, which is null
 * for other kinds of item. The event UI::OnPopupClosed also triggers a redraw.
 */
#include "meta/heroes/screens/EquipmentItemDetails.h"

#include "core/extensions/StringExtensions.h"
#include "core/services/HapticService.h"
#include "engine/format/Format.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/heroes/ResourceEquipmentItem.h"
#include "meta/heroes/screens/DowngradeItemUI.h"
#include "meta/heroes/screens/EquipMergeUI.h"
#include "meta/heroes/screens/EquipmentItemSkinUI.h"
#include "meta/heroes/screens/RankLabel.h"
#include "meta/heroes/screens/RaritySwitcher.h"
#include "meta/heroes/screens/StarExchangePopup.h"
#include "meta/heroes/screens/TagListView.h"
#include "meta/heroes/screens/TraitsListView.h"
#include "meta/heroes/screens/TransferItemUI.h"
#include "meta/heroes/screens/ValueDiffIndicator.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/HeroRequests.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

// Fields marked Optional are tested before use, so a layout may leave them out; the rest are used
// without a test and have to be set.
DESCRIBE(EquipmentItemDetails, Component) {
    FIELD(ItemIconUI);
    FIELD(KindIcon);
    FIELD(RankLabel).Optional();
    FIELD(Level).Optional();
    FIELD(Name).Optional();
    FIELD(Description);
    FIELD(OwnBonusIcon);
    FIELD(OwnBonus);
    FIELD(StatDiff).Optional();
    FIELD(EquippedBonusIcon);
    FIELD(EquippedBonus);
    FIELD(TraitsList).Optional();
    FIELD(TagList).Optional();
    FIELD(RaritySwitchers).Optional();
    FIELD(Wearable).Optional();
    FIELD(ShowIfCanEquipObjects).Optional();
    FIELD(Buttons).Optional();
    FIELD(ButtonEquip).Optional();
    FIELD(ButtonUnequip).Optional();
    FIELD(ButtonSkins).Optional();
    FIELD(SkinsNotification).Optional();
    FIELD(EquipmentItemSkinUI).Optional();
    FIELD(ButtonStarExchange);
    FIELD(BuildPanel);
    FIELD(BuildNotification);
    FIELD(PartIcon);
    FIELD(PartProgress);
    FIELD(PartText);
    FIELD(PartProgressText);
    FIELD(PartProgressPrice);
    FIELD(UpgradeRankButton);
    FIELD(UpgradeRankPrice);
    FIELD(UpgradeRankNotification);
    FIELD(ButtonUpgradeLevel);
    FIELD(UpgradeLevelNotification);
    FIELD(UpgradeLevelPrice);
    FIELD(ButtonUpgradeLevelMax).Optional();
    FIELD(ButtonBuyConfirm).Optional();
    FIELD(ButtonBuyConfirmPrice).Optional();
    FIELD(ButtonBuyConfirmAmount).Optional();
    FIELD(ButtonMerge).Optional();
    FIELD(MergePopup).Optional();
    FIELD(ButtonDowngrade).Optional();
    FIELD(DowngradePopup).Optional();
    FIELD(ButtonTransfer).Optional();
    FIELD(TransferPopup).Optional();
    METHOD(OnEquip);
    METHOD(OnUnequip);
    METHOD(OnBuild);
    METHOD(OnUpgradeLevel);
    METHOD(OnUpgradeLevelMax);
    METHOD(OnUpgradeRank);
    METHOD(OnStarExchange);
    METHOD(OnShowSkins);
    METHOD(OnMerge);
    METHOD(OnDowngrade);
    METHOD(OnTransfer);
    METHOD(OnClose);
    METHOD(OnDelete);
    METHOD(OnDupilcate);
}

namespace {

void ShowIfSet(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

template <class T>
void ShowIfSet(const Handle<T>& component, bool shown) {
    if (component) {
        component->SetActive(shown);
    }
}

}

void EquipmentItemDetails::WhenCreated() {
    // The event belongs to the whole UI, not to this panel, so WhenDestroyed has to take the
    // handler off again or it would be called on a destroyed panel.
    UI::OnPopupClosed.Add(this, &EquipmentItemDetails::Refresh);
    // A change of what is worn takes the player back to the hero, who shows it.
    OnBack.Add(this, &EquipmentItemDetails::OnClose);
}

void EquipmentItemDetails::WhenDestroyed() {
    UI::OnPopupClosed.RemoveAll(*this);
}

// The stored item is known only by its display interface; the cast finds real gear and gives null
// for other kinds, or while no item is set.
EquipmentItem* EquipmentItemDetails::Equipment() const {
    return dynamic_cast<EquipmentItem*>(Item.Get());
}

// Shows a newly made item of the reward's config, not one the player owns, which is why
// UpdateStarExchangeButton does not find it among the owned items. A reward without a config
// leaves the panel as it was.
void EquipmentItemDetails::SetTo(const EquipmentItemRewardBase& reward, bool showControls) {
    const Ref<EquipmentItemConfig> config = reward.Config();
    if (config) {
        SetTo(EquipmentItem::Make(config), showControls);
    }
}

void EquipmentItemDetails::Refresh() {
    if (Item) {
        SetTo(Item, ShowControls);
    }
}

void EquipmentItemDetails::SetTo(const Ref<IEquipmentItemUIData>& item, bool showControls) {
    const bool equipped = item->Equipped();
    // Stored first because Equipment, and through it much of what follows, reads the member rather
    // than the parameter.
    Item = item;
    ItemIconUI->Init(item);
    if (item->CanEquip()) {
        // As in the inventory, a piece of gear shows no count of its spare copies on its icon.
        ItemIconUI->SetAmount({});
    }
    ShowIfSet(Wearable, Equipment() && Profile().Equip().IsBetterThenEquipped(Equipment()));
    // Set before the helpers below, which hide merge, downgrade, transfer, star exchange and
    // building when it is false.
    ShowControls = showControls;
    ShowIfSet(Buttons, showControls && item->CanEquip());
    KindIcon->SetSprite(Profile().Equip().Config()->KindIcon(item->Class()));
    if (EquipmentItem* equipment = Equipment()) {
        ShowEquipment(*equipment);
    } else {
        ButtonUpgradeLevel->SetActive(false);
        ShowIfSet(ButtonUpgradeLevelMax, false);
        // Cleared for everything but gear; ShowCommon runs later and fills it again for a resource
        // item, so that order has to stay.
        Description->SetText({});
    }
    ShowIfSet(ButtonSkins, CanShowSkinsButton(*item, showControls));
    for (const Handle<SceneObject>& object : ShowIfCanEquipObjects) {
        ShowIfSet(object, Equipment() != nullptr);
    }
    ShowCommon(equipped);
    ShowBuildPanel();
}

void EquipmentItemDetails::ShowEquipment(EquipmentItem& item) {
    EquipComponent& equip = Profile().Equip();
    const EquipmentsConfig& catalogue = *equip.Config();
    const EquipmentItemConfig& config = *item.Config(catalogue);
    // At the highest rank there is nothing left to upgrade to, so the button goes.
    UpgradeRankButton->SetActive(item.Rank < catalogue.RankMax);
    // A vector of one Ref type does not convert to a vector of another, so the prices are copied
    // over one by one as plain IPrice.
    std::vector<Ref<IPrice>> prices;
    for (const Ref<IPriceWithAmount>& price : equip.GetUpgradeEquipmentRankPrices(item)) {
        prices.push_back(price);
    }
    UpgradeRankPrice->Init(&prices);
    UpgradeRankNotification->SetActive(equip.CanUpgradeEquipmentRank(&item));
    Description->SetText(config.GetDescription());
    const EquipmentsConfig::BaseStat& stat = catalogue.GetBaseStat(catalogue.BaseStatType(config.Class));
    OwnBonusIcon->SetSprite(stat.Icon);
    EquippedBonusIcon->SetSprite(stat.Icon);
    // The level belongs to the item's class and the rank to the item: the own bonus below follows
    // the rank, the equipped bonus the level.
    const int32_t level = equip.GetLevel(config.Class);
    OwnBonus->SetText(StringExtensions::ToCurrenyString(config.GetBaseStatValue(catalogue, item.Rank)));
    EquippedBonus->SetText(StringExtensions::ToCurrenyString(config.GetFromSlots(catalogue, level)));
    ShowStatDiff(item);
    UpgradeLevelNotification->SetActive(equip.CanUpgradeClass(config.Class));
    const Ref<MetaResourcesConfig>& resources = Profile().Resources().Config();
    const Ref<ResourcePrice> levelPrice =
        resources ? catalogue.LevelUpgrades.GetUpgradePrice(*resources, config.Class, level) : nullptr;
    if (levelPrice && levelPrice->Config) {
        UpgradeLevelPrice->Init(static_cast<const IPrice&>(*levelPrice));
    }
    // A level raises the whole class, so the two level buttons are offered from the worn item
    // alone.
    ButtonUpgradeLevel->SetActive(item.Equipped());
    ShowIfSet(ButtonUpgradeLevelMax, item.Equipped());
    ShowIfSet(SkinsNotification, equip.HasNewSkin(item));
}

/// Only an item that is not worn compares with the one worn in its class, both at their own ranks.
void EquipmentItemDetails::ShowStatDiff(EquipmentItem& item) {
    if (!StatDiff) {
        return;
    }
    const EquipComponent& equip = Profile().Equip();
    // A worn item gets no partner, which the test below turns into a hidden indicator, the same as
    // an empty slot.
    const Ref<EquipmentItem> worn =
        item.Equipped() ? nullptr : equip.GetEquipmentAtSlot(equip.GetPrefferedSlot(item.Class()));
    if (!worn || worn.Get() == &item) {
        StatDiff->SetActive(false);
        return;
    }
    const EquipmentsConfig& catalogue = *equip.Config();
    const float own = item.Config(catalogue)->GetBaseStatValue(catalogue, item.Rank);
    const float wornValue = worn->Config(catalogue)->GetBaseStatValue(catalogue, worn->Rank);
    StatDiff->SetActive(true);
    // Each value is made whole before subtracting: own 120 against 150 worn gives -30, and a
    // positive number means the shown item is stronger.
    StatDiff->SetTo(Math::ToInt(own) - Math::ToInt(wornValue));
}

void EquipmentItemDetails::ShowCommon(bool equipped) {
    EquipComponent& equip = Profile().Equip();
    if (TagList) {
        TagList->SetTo(*Item);
    }
    if (Level) {
        Level->SetText(Localized("common.level", equip.GetLevel(Item->Class())));
    }
    if (RankLabel) {
        RankLabel->SetTo(Item->RarityUI(), Item->RankUI());
    }
    if (Name) {
        Name->SetText(Item->CaptionUI());
    }
    for (const Handle<RaritySwitcher>& switcher : RaritySwitchers) {
        switcher->SetTo(Item->RarityUI());
    }
    if (TraitsList) {
        TraitsList->SetTo(*Item, nullptr);
    }
    // Gear already had its description set in ShowEquipment; only a resource item is described
    // here, with empty text if it has no resource.
    if (const auto* resource = dynamic_cast<const ResourceEquipmentItem*>(Item.Get())) {
        Description->SetText(resource->Resource ? resource->Resource->Description() : std::string());
    }
    ShowIfSet(ButtonEquip, !equipped);
    ShowIfSet(ButtonUnequip, equipped);
    UpdateStarExchangeButton();
    UpdateRankMoveButtons();
}

void EquipmentItemDetails::UpdateRankMoveButtons() {
    const EquipComponent& equip = Profile().Equip();
    // Hidden controls count as no item, which hides the merge and downgrade buttons at once.
    EquipmentItem* equipment = ShowControls ? Equipment() : nullptr;
    ShowIfSet(ButtonMerge, equipment && !equip.GetMergeCandidates(equipment).empty());
    ShowIfSet(ButtonDowngrade, equipment && equip.CanDowngrade(equipment));
    ShowIfSet(ButtonTransfer, static_cast<bool>(TransferSource()));
}

// Finds the worn item that would act as the source of a rank transfer, and gives null when the
// controls are off, the shown item is itself worn, its slot is empty or the transfer is not
// allowed.
Ref<EquipmentItem> EquipmentItemDetails::TransferSource() const {
    EquipmentItem* equipment = ShowControls ? Equipment() : nullptr;
    if (!equipment || equipment->Equipped()) {
        return nullptr;
    }
    const EquipComponent& equip = Profile().Equip();
    const Ref<EquipmentItem> worn = equip.GetEquipmentAtSlot(equip.GetPrefferedSlot(equipment->Class()));
    return worn && equip.CanTransferRank(equipment, worn.Get()) ? worn : nullptr;
}

void EquipmentItemDetails::UpdateStarExchangeButton() {
    // A preview or another player's item never trades its stars: only the player's own items, with the controls on.
    EquipmentItem* equipment = Equipment();
    const EquipComponent& equip = Profile().Equip();
    const auto& items = equip.Items();
    // Compared by identity, not by config: a preview made from the same config as an owned item
    // still does not count as owned.
    const bool owned = equipment && std::ranges::any_of(items, [equipment](const auto& i) { return i == equipment; });
    const Ref<FeatureConfig>& feature = equip.Config() ? equip.Config()->Feature : nullptr;
    const bool open = !feature || feature->IsUnlocked();
    ButtonStarExchange->SetActive(ShowControls && owned && open && equip.CanSwap(equipment));
}

void EquipmentItemDetails::ShowBuildPanel() {
    const int parts = Item->PartsCount();
    const int required = Item->RequiredParts();
    BuildPanel->SetActive(ShowControls && parts >= 0);
    BuildNotification->SetActive(ShowControls && parts >= required);
    // A negative count means no build panel; it is already hidden above, so its contents stay as
    // they were.
    if (!ShowControls || parts < 0) {
        return;
    }
    PartIcon->Init(Item);
    if (parts < required) {
        PartText->SetText(Localized("equip_ui.use_button"));
        PartProgressPrice->SetActive(true);
        // While parts are missing, the price shows one unit of the rarity's Copy resource. An
        // unknown rarity leaves Config null, and the icon is then not refilled.
        const EquipmentsConfig::RarityConfig* rarity = Profile().Equip().Config()->GetRarity(Item->RarityUI());
        Ref<ResourcePrice> price = New<ResourcePrice>();
        price->Config = rarity ? rarity->Copy : nullptr;
        price->Value = 1;
        if (price->Config) {
            PartProgressPrice->Init(static_cast<const IPrice&>(*price));
        }
    } else {
        PartText->SetText(Localized("equip_ui.build_button"));
        PartProgressPrice->SetActive(false);
    }
    PartProgress->SetMaxValue(static_cast<float>(required));
    PartProgress->SetValue(static_cast<float>(parts));
    // Not capped, so 12 parts of a required 10 read 12/10.
    PartProgressText->SetText(Format("{0}/{1}", parts, required));
}

void EquipmentItemDetails::OnEquip() {
    DoEquip(static_cast<int>(Item->Class()));
    // Comes last: OnBack runs OnClose, which destroys the panel, and DoEquip still needs Item.
    OnBack();
}

void EquipmentItemDetails::DoEquip(int slot) {
    HapticService::Haptic(UI::Config().Haptic.ChangeEquipment);
    if (EquipmentItem* equipment = Equipment()) {
        Profile().Equip().EquipItem(*equipment, slot);
        Profile().Server().Heroes().UpdateHeroInfo();
    }
}

void EquipmentItemDetails::OnUnequip() {
    HapticService::Haptic(UI::Config().Haptic.ChangeEquipment);
    if (EquipmentItem* equipment = Equipment()) {
        Profile().Equip().Unequip(*equipment);
        Profile().Server().Heroes().UpdateHeroInfo();
    }
    OnBack();
}

void EquipmentItemDetails::OnBuild() {
    if (Profile().Equip().BuildEquipment(Equipment())) {
        Refresh();
    }
}

void EquipmentItemDetails::OnUpgradeLevel() {
    // The level is raised for the item's class, not for the item alone; a refusal brings neither
    // haptics nor a redraw.
    if (Profile().Equip().UpgradeEquipmentLevel(Item->Class())) {
        HapticService::Haptic(UI::Config().Haptic.UpgradeSlotLevel);
        Refresh();
    }
}

// Gives the cost of the next class level, with 0 both for a free level and when no price can be
// found; OnUpgradeLevelMax stops on either.
int EquipmentItemDetails::LevelPriceAmount() const {
    const EquipComponent& equip = Profile().Equip();
    const Ref<MetaResourcesConfig>& resources = Profile().Resources().Config();
    if (!resources) {
        return 0;
    }
    const EquipmentClass type = Item->Class();
    const Ref<ResourcePrice> price =
        equip.Config()->LevelUpgrades.GetUpgradePrice(*resources, type, equip.GetLevel(type));
    return price ? price->Value : 0;
}

void EquipmentItemDetails::OnUpgradeLevelMax() {
    // A free level would let the loop run for ever: it stops after a level that cost nothing.
    bool upgraded = false;
    bool paid = true;
    while (paid) {
        // Read before upgrading, since the upgrade moves on to the next level's price. With prices
        // 10, 20 and 0, all affordable, three levels are gained and the loop ends, because the
        // third set paid to false.
        paid = LevelPriceAmount() > 0;
        if (!Profile().Equip().UpgradeEquipmentLevel(Item->Class())) {
            break;
        }
        upgraded = true;
    }
    if (upgraded) {
        Refresh();
    }
}

void EquipmentItemDetails::OnUpgradeRank() {
    if (Profile().Equip().UpgradeEquipmentRank(Equipment())) {
        HapticService::Haptic(UI::Config().Haptic.UpgradeEquipmentRank);
        Refresh();
    }
}

void EquipmentItemDetails::OnStarExchange() {
    EquipmentItem* equipment = Equipment();
    const std::vector<Ref<EquipmentItem>> candidates = Profile().Equip().GetSwapCandidates(equipment);
    const Handle<SceneObject>& popupTemplate = Profile().Equip().Config()->StarExchangePopup;
    if (candidates.empty() || !popupTemplate) {
        return;
    }
    const Handle<StarExchangePopup> popupComponent = popupTemplate->GetComponent<StarExchangePopup>();
    const Handle<StarExchangePopup> popup = UI::ShowPopup(popupComponent);
    if (!popup) {
        return;
    }
    // The popup may call back after this panel is gone; the handle then tests false and nothing
    // happens.
    const Handle<EquipmentItemDetails> self(this);
    popup->SetTo(Ref<EquipmentItem>(equipment), candidates.front(), [self] {
        if (self) {
            self->Refresh();
        }
    });
}

void EquipmentItemDetails::OnShowSkins() {
    EquipmentItem* equipment = Equipment();
    if (!equipment || !EquipmentItemSkinUI) {
        return;
    }
    // The member hides the type of the same name inside this class, hence the game:: in front of
    // the type.
    const Handle<game::EquipmentItemSkinUI> skins = EquipmentItemSkinUI->GetComponent<game::EquipmentItemSkinUI>();
    const Handle<game::EquipmentItemSkinUI> popup = UI::ShowPopup(skins);
    if (popup) {
        popup->Init(Ref<EquipmentItem>(equipment));
    }
}

void EquipmentItemDetails::OnMerge() {
    EquipmentItem* equipment = Equipment();
    if (!equipment || !MergePopup) {
        return;
    }
    const Handle<EquipMergeUI> popup = UI::ShowPopup(MergePopup->GetComponent<EquipMergeUI>());
    if (!popup) {
        return;
    }
    const Handle<EquipmentItemDetails> self(this);
    // The merge reports through this callback while its popup stays open on the result, so the
    // panel behind it is redrawn at once.
    popup->Init(Ref<EquipmentItem>(equipment), [self] {
        if (self) {
            self->Refresh();
        }
    });
}

void EquipmentItemDetails::OnDowngrade() {
    EquipmentItem* equipment = Equipment();
    if (!equipment || !DowngradePopup) {
        return;
    }
    const Handle<DowngradeItemUI> popup = UI::ShowPopup(DowngradePopup->GetComponent<DowngradeItemUI>());
    if (popup) {
        // No completion is passed, which DowngradeItemUI accepts; the redraw is left to Refresh,
        // bound to UI::OnPopupClosed in WhenCreated.
        popup->Init(Ref<EquipmentItem>(equipment), {});
    }
}

void EquipmentItemDetails::OnTransfer() {
    const Ref<EquipmentItem> source = TransferSource();
    if (!source || !TransferPopup) {
        return;
    }
    const Handle<TransferItemUI> popup = UI::ShowPopup(TransferPopup->GetComponent<TransferItemUI>());
    if (popup) {
        // The shown item receives, the worn one gives, and the slot is the one the worn item
        // occupies.
        popup->Init(Ref<EquipmentItem>(Equipment()), source, source->Slot);
    }
}

void EquipmentItemDetails::OnClose() {
    Destroy(Handle<SceneObject>(&GetSceneObject()));
}

void EquipmentItemDetails::SetOnRemoveAction([[maybe_unused]] std::function<void()> action) {
    Log::Error("EquipmentItemDetails cannot remove items");
}

void EquipmentItemDetails::Show(const Ref<IEquipmentItemUIData>& item, int slotIndex) {
    ShowIfSet(ButtonUnequip, slotIndex != -1);
    ShowIfSet(ButtonEquip, slotIndex == -1 && item->Class() != EquipmentClass::None);
    SetTo(item, ShowControls);
}

void EquipmentItemDetails::InitBuyConfirmButton(const IShopItemPrice& price, int amount,
                                                std::function<void()> confirm) {
    if (!ButtonBuyConfirm) {
        return;
    }
    // Earlier listeners go first, otherwise a second call would leave the old confirm action
    // running beside the new one.
    ButtonBuyConfirm->onClick().Clear();
    // confirm has to hold a function: an empty std::function throws when called.
    ButtonBuyConfirm->onClick().Add([confirm = std::move(confirm)] { confirm(); });
    ButtonBuyConfirm->SetActive(true);
    if (ButtonBuyConfirmPrice) {
        ButtonBuyConfirmPrice->Init(price);
    }
    if (ButtonBuyConfirmAmount) {
        ButtonBuyConfirmAmount->SetText(amount >= 2 ? Format("x{0}", amount) : std::string());
    }
}

// A choice of skins needs more than one, so an item with a single skin gets no button; nor does
// one at rank -1 or without a config.
bool EquipmentItemDetails::CanShowSkinsButton(const IEquipmentItemUIData& item, bool showControls) {
    const auto* equipment = dynamic_cast<const EquipmentItem*>(&item);
    if (!equipment || !showControls || equipment->Rank == -1 || !equipment->Config()) {
        return false;
    }
    return equipment->Config()->Skins.size() > 1;
}

// Judged by whether the traits list is switched on, not by the item's data; a layout without the
// list counts as having none.
bool EquipmentItemDetails::HasActiveBonuses() const {
    return TraitsList && TraitsList->GetSceneObject().IsActiveSelf();
}

}
