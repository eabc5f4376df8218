/*
 * Fills one icon from a data object and decides what a tap on it shows. Init keeps the data in
 * Item and lets Resolve find the equipment, pet or hero behind it; those references later steer
 * the taps, the presses and whether the icon takes touches at all. It then sets the marks, texts,
 * sprites, stars and custom view, so anything an owner adds, such as a lock, progress or a tap
 * action, has to come after Init. Marks, the parts bar, further stars and the tooltip are made
 * when first needed and reused by later fills.
 */
#include "meta/menu/ItemIconUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/HeroConfig.h"
#include "meta/heroes/HeroInfoDetailedUI.h"
#include "meta/heroes/HeroItem.h"
#include "meta/heroes/IEquipmentItemUIData.h"
#include "meta/heroes/PetConfig.h"
#include "meta/heroes/screens/EquipmentItemDetails.h"
#include "meta/heroes/screens/RaritySwitcher.h"
#include "meta/menu/IIconUIData.h"
#include "meta/menu/IIconUIDataTooltip.h"
#include "meta/menu/ItemIconRankUI.h"
#include "meta/menu/TooltipsFactory.h"
#include "meta/menu/UI.h"
#include "meta/pets/PetInfoUI.h"
#include "meta/pets/PetItem.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/EquipmentItemRewards.h"
#include "meta/rewards/kinds/HeroRewards.h"
#include "meta/rewards/kinds/PetRewards.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/tooltips/TextWithTitleTooltip.h"

namespace game {

namespace {

/// A shared hold on a thing that the data hands out by reference; things made by New are the only ones kept.
template <class T>
Ref<T> OwnedRef(const T& thing) {
    // Ref holds a non-const pointer, hence the cast. A thing that CanOwn refuses gives null, and
    // the icon then acts as if no equipment or pet stood behind its data.
    return RefBase::CanOwn(thing) ? Ref<T>(const_cast<T*>(&thing)) : nullptr;
}

/// Makes the mark from its template the first time it is to show; a mark that was never made stays unmade.
void SetMark(ItemIconUI& icon, Handle<SceneObject>& mark, const Handle<SceneObject>& markTemplate, bool shown) {
    // Testing the mark itself keeps a second call with true from stacking another copy. Without a
    // template the icon simply has no such mark.
    if (shown && !mark && markTemplate) {
        mark = Instantiate(markTemplate, &icon.GetTransform());
    }
    if (mark) {
        mark->SetActive(shown);
    }
}

}

// Icon is the only handle that is not optional, and Init uses it without a check. The made marks,
// PartProgress and the resolved references are not described, because the code fills them at run
// time.
DESCRIBE(ItemIconUI, BehaviourWithPlayerProfile) {
    FIELD(Background).Optional();
    FIELD(Icon);
    FIELD(RankContainer).Optional();
    FIELD(Ranks).Optional();
    FIELD(RanksOffset);
    FIELD(ShowEmptyRank);
    FIELD(Amount).Optional();
    FIELD(NewTagTemplate).Optional();
    FIELD(UpgradeTagTemplate).Optional();
    FIELD(PartIcon).Optional();
    FIELD(SelectedTagTemplate).Optional();
    FIELD(EquippedTemplate).Optional();
    FIELD(LockedTemplate).Optional();
    FIELD(WearableTemplate).Optional();
    FIELD(CanvasGroup).Optional();
    FIELD(Button).Optional();
    FIELD(RaritySwitchers).Optional();
    FIELD(ShowTooltipOnTapByDefault);
    FIELD(ShowEquipmentInfoIfItem);
    FIELD(ShowPetInfoIfPet);
    FIELD(IgnoreCustomUI);
    FIELD(TooltipTemplate).Optional();
    FIELD(OverrideTooltipTail);
    FIELD(TooltipTailPosition);
    FIELD(TooltipBackTouchBehaviour);
    FIELD(Caption).Optional();
    METHOD(OnTap);
}

// The item must not be null, as it is read at once. An icon can be filled again: each mark is set
// to its argument, true or false, and so loses the state of the former item.
void ItemIconUI::Init(const Ref<IIconUIData>& item, bool equiped, bool wearable, bool selected, bool upgrade,
                      bool isNew, bool canEquip) {
    Item = item;
    // Has to run before UpdateTapTarget, which reads the EquipmentItem and PetItem that are set
    // here.
    Resolve(item->ResolvedUI());
    // A tap action kept from an earlier owner does not count here; the next SetOnTapAction counts its own.
    UpdateTapTarget(false);
    SetMark(*this, Equipped, EquippedTemplate, equiped);
    SetWearable(wearable);
    SetSelected(selected);
    SetUpgrade(upgrade);
    SetNew(isNew);
    SetLocked(false);
    if (Caption) {
        Caption->SetText(item->CaptionUI());
    }
    // Only a SetPartProgress call after Init shows the bar again, so a reused icon does not carry
    // the progress of its former item.
    if (PartProgress) {
        PartProgress->SetActive(false);
    }
    Icon->SetSprite(item->IconUI());
    for (const Handle<RaritySwitcher>& switcher : RaritySwitchers) {
        switcher->SetTo(item->RarityUI());
    }
    if (Background && item->IconBackUI()) {
        Background->SetSprite(item->IconBackUI());
    }
    // With a template, the tooltip is already made during the first fill and not at the first tap;
    // later fills only replace its texts.
    if (TooltipTemplate) {
        Tooltip()->SetData(item->CaptionUI(), item->DescriptionUI());
    }
    SetAmount(item->AmountUI());
    ShowRank(canEquip);
    // A count of zero still shows the part icon; only a negative count hides it.
    if (PartIcon) {
        PartIcon->SetActive(item->PartsCount() >= 0);
    }
    // The custom view belongs to the former item, so it is made anew on each fill.
    Destroy(CustomUI);
    CustomUI = IgnoreCustomUI ? nullptr : item->InstantiateCustomUI(GetTransform(), *this);
}

// The badge turns into at most one mark: Arrow gives the upgrade mark and Marker the new mark. The
// wearable mark gives way to both; with Arrow and wearable true, only the upgrade mark of the
// three shows.
void ItemIconUI::Init(const Ref<IEquipmentItemUIData>& item, bool selected, Callback onTap,
                      EquipComponent::EquipBudgeType equipBudgeType, bool wearable) {
    Item = item;
    const bool unmarked = equipBudgeType == EquipComponent::EquipBudgeType::None;
    const bool upgrade = equipBudgeType == EquipComponent::EquipBudgeType::Arrow;
    const bool isNew = equipBudgeType == EquipComponent::EquipBudgeType::Marker;
    Init(item, item->Equipped(), wearable && unmarked, selected, upgrade, isNew, item->CanEquip());
    // Has to follow the inner Init, which works out the tap target as if there were no action. In
    // the opposite order, an icon without information to show would stop taking taps.
    SetOnTapAction(std::move(onTap));
}

// Init has already written the amount, so it is overwritten afterwards for gear that can be
// equipped. Init runs with its defaults here, which leaves canEquip false: the stars come from
// StarsUI and not from the equipment rank.
void ItemIconUI::InitWithoutSpareCount(const Ref<IIconUIData>& item) {
    Init(item);
    const auto* gear = dynamic_cast<const IEquipmentItemUIData*>(item.Get());
    if (gear && gear->CanEquip()) {
        SetAmount({});
    }
}

void ItemIconUI::SetSelected(bool selected) {
    SetMark(*this, SelectedTag, SelectedTagTemplate, selected);
}

void ItemIconUI::SetWearable(bool wearable) {
    SetMark(*this, Wearable, WearableTemplate, wearable);
}

void ItemIconUI::SetUpgrade(bool upgrade) {
    SetMark(*this, UpgradeTag, UpgradeTagTemplate, upgrade);
}

void ItemIconUI::SetNew(bool isNew) {
    SetMark(*this, NewTag, NewTagTemplate, isNew);
}

// Init clears the lock, so an owner that wants it has to call this afterwards.
void ItemIconUI::SetLocked(bool locked) {
    SetMark(*this, Locked, LockedTemplate, locked);
}

void ItemIconUI::SetAmount(const std::string& text) {
    if (Amount) {
        Amount->SetText(text);
    }
}

void ItemIconUI::SetProgress(int progress, int max) {
    if (!Amount) {
        return;
    }
    Amount->SetActive(true);
    // With 3 of 5 the 3 is red and the rest keeps the label's colour; 5 of 5 and 7 of 5 have no
    // red at all.
    const char* pattern = progress < max ? "<color=red>{0}</color>/{1}" : "{0}/{1}";
    Amount->SetText(Format(pattern, progress, max));
}

void ItemIconUI::SetPartProgress(float current, float max) {
    const bool existed = PartProgress != nullptr;
    // The template is looked up only while there is no bar. Without a player or a template nothing
    // is shown, and a later call tries again.
    if (!existed) {
        const EquipmentsConfig* catalogue = Catalogue();
        const Handle<SceneObject> barTemplate = catalogue ? catalogue->PartProgress : nullptr;
        if (!barTemplate) {
            return;
        }
        PartProgress = Instantiate(barTemplate, &GetTransform());
    }
    PartProgress->SetActive(true);
    if (const Handle<Slider> slider = PartProgress->GetComponentInChildren<Slider>()) {
        slider->SetMaxValue(max);
        slider->SetValue(current);
    }
    if (const Handle<Label> text = PartProgress->GetComponentInChildren<Label>()) {
        text->SetText(Format("{0}/{1}", current, max));
    }
    // A new bar goes right after the icon's first child, so that it lies over that one and under
    // the others. A reused bar keeps its place.
    if (!existed) {
        PartProgress->GetTransform().SetSiblingIndex(1);
    }
}

// An empty callback takes the action away, and taps go back to ShowItemInfo. The tap target is
// worked out from the item resolved last, so call this after Init.
void ItemIconUI::SetOnTapAction(Callback onTap) {
    OnTapAction = std::move(onTap);
    UpdateTapTarget(OnTapAction != nullptr);
}

void ItemIconUI::OnTap() {
    if (OnTapAction) {
        OnTapAction();
        return;
    }
    ShowItemInfo();
}

/// The details of the equipment, pet or hero behind the data first, then the data's own popup, then its tooltip,
/// unless that one is pressed and held.
void ItemIconUI::ShowItemInfo() {
    if (NeedShowEquipmentInfo()) {
        ShowEquipmentInfo();
        return;
    }
    if (NeedShowPetInfo()) {
        ShowPetInfo();
        return;
    }
    if (HeroItem) {
        ShowHeroInfo();
        return;
    }
    // Item is still null when a tap comes before the first Init. Once the data names a popup the
    // search ends here, even if ShowPopup gives none, and no tooltip follows.
    if (const Handle<IIconUIDataTooltip> popupTemplate = Item ? Item->Tooltip() : nullptr) {
        if (const Handle<IIconUIDataTooltip> popup = UI::ShowPopup(popupTemplate)) {
            popup->Init(Item);
        }
        return;
    }
    // A BlockTouch tooltip is left to OnPressed and OnReleased, as showing it on a tap would work
    // against hiding it on release. NeedShowTooltip is tested before Tooltip(), which would
    // otherwise build one from a missing template.
    const bool tapShows = TooltipBackTouchBehaviour != game::TooltipBackTouchBehaviour::BlockTouch;
    if (NeedShowTooltip() && tapShows && !Tooltip()->IsVisible()) {
        Tooltip()->Show();
    }
}

// The tail position and touch behaviour are applied only while the tooltip is being made; changing
// those fields later does not reach an existing one.
Ref<TextWithTitleTooltip> ItemIconUI::Tooltip() {
    if (!_tooltip) {
        _tooltip = TooltipsFactory::CreateTextWithTitleTooltip(TooltipTemplate, &GetRectTransform());
        if (OverrideTooltipTail) {
            _tooltip->SetTailPosition(TooltipTailPosition);
        }
        _tooltip->SetBackTouchBehaviour(TooltipBackTouchBehaviour);
    }
    return _tooltip;
}

// Reuses the stars at hand, copies the first for those that are lacking and hides the surplus.
// Ranks needs at least one entry whenever count is above zero; a count of zero hides them all.
void ItemIconUI::SetRankStars(int count, const std::function<void(ItemIconRankUI&, int)>& configure) {
    const float offset = RanksOffset;
    const int shown = std::max(count, static_cast<int>(Ranks.size()));
    for (int index = 0; index < shown; ++index) {
        if (index >= count) {
            Ranks[index]->SetActive(false);
            continue;
        }
        if (index >= static_cast<int>(Ranks.size())) {
            Ranks.push_back(Instantiate(Ranks.front(), Ranks.front()->GetTransform().Parent()));
        }
        ItemIconRankUI& star = *Ranks[index];
        // Shifts the row left by half its width to centre it. With an offset of 40, three stars
        // stand at -40, 0 and 40, and four at -60, -20, 20 and 60.
        const float x = offset * static_cast<float>(index) - offset * 0.5f * static_cast<float>(count - 1);
        star.GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
        // An earlier, shorter row may have hidden this star.
        star.SetActive(true);
        configure(star, index);
    }
}

bool ItemIconUI::NeedShowTooltip() const {
    return TooltipTemplate && ShowTooltipOnTapByDefault;
}

bool ItemIconUI::NeedShowEquipmentInfo() const {
    return EquipmentItem && ShowEquipmentInfoIfItem;
}

bool ItemIconUI::NeedShowPetInfo() const {
    return PetItem && ShowPetInfoIfPet;
}

/// Finds the equipment, pet or hero that the data stands for; a reward of one is shown as a new one of its kind.
void ItemIconUI::Resolve(const IIconUIData& resolved) {
    // Cleared first, so that a reused icon cannot open the details of its former item.
    EquipmentItem = nullptr;
    PetItem = nullptr;
    HeroItem = nullptr;
    if (const auto* item = Cast<game::EquipmentItem>(&resolved)) {
        EquipmentItem = OwnedRef(*item);
    } else if (const auto* reward = Cast<EquipmentItemRewardBase>(&resolved)) {
        // A reward has no item of its own to show, so one is made from its config. Without a
        // config EquipmentItem stays null, and the tap moves on to the next kind of information.
        if (const Ref<EquipmentItemConfig> config = reward->Config()) {
            EquipmentItem = game::EquipmentItem::Make(config);
        }
    }
    if (const auto* pet = Cast<game::PetItem>(&resolved)) {
        PetItem = OwnedRef(*pet);
    } else if (const auto* reward = Cast<PetRewardBase>(&resolved)) {
        if (const Ref<PetConfig> config = reward->Pet()) {
            PetItem = New<game::PetItem>(config, 0);
        }
    }
    if (const auto* hero = Cast<game::HeroItem>(&resolved)) {
        // Only the config of a hero is kept, so a hero and a reward of one open the same popup in
        // the same way.
        HeroItem = hero->Config();
    } else if (const auto* reward = Cast<HeroRewardBase>(&resolved)) {
        HeroItem = reward->Hero();
    }
}

void ItemIconUI::UpdateTapTarget(bool hasTapAction) {
    if (CanvasGroup) {
        const bool showsInfo = NeedShowTooltip() || NeedShowEquipmentInfo() || NeedShowPetInfo();
        CanvasGroup->SetBlocksRaycasts(hasTapAction || showsInfo);
    }
}

/// Equipment that can be worn shows its rank as stars of its rank's rarity; anything else shows its own stars.
void ItemIconUI::ShowRank(bool canEquip) {
    if (!RankContainer) {
        return;
    }
    const int stars = Item->StarsUI();
    const int rank = Item->RankUI();
    const bool ranked = rank > 0 || ShowEmptyRank;
    // Stars by equipment rank need all of this at once: gear that can be equipped, a rank above
    // zero or ShowEmptyRank, a negative parts count and a catalogue. Otherwise StarsUI decides.
    // The catalogue is tested here because ShowEquipmentRank uses it unchecked.
    const bool equipmentRank = canEquip && ranked && Item->PartsCount() < 0 && Catalogue();
    RankContainer->SetActive(stars > 0 || equipmentRank);
    if (equipmentRank) {
        ShowEquipmentRank(rank);
    } else if (stars > 0) {
        ShowStars(stars);
    }
}

/// Whole stars up to the rank's value and a last one filled to its fraction; four and a half shows four full stars.
void ItemIconUI::ShowEquipmentRank(int rank) {
    const EquipmentsConfig& catalogue = *Catalogue();
    const Ref<Sprite> starIcon = catalogue.RarityRankIcon(static_cast<game::Rarity>(catalogue.RankToRarity(rank)));
    float value = catalogue.RankToStars(rank);
    // Without this, a rank whose star value is zero would reach the branch for no whole stars and
    // show a single empty one.
    if (value == 0.0f && rank >= 1) {
        value = 4.0f;
    }
    const auto whole = static_cast<int>(value);
    const float fraction = value - static_cast<float>(whole);
    int count = whole;
    float lastFill = 1.0f;
    // Tested before the fraction, which would otherwise add a fifth star to four and a half.
    if (whole == 4) {
        count = 4;
    } else if (whole == 0 || fraction > 0.0f) {
        // A value of 2.5 gives three stars with the last half full, while 3.0 skips this branch
        // and gives three full ones. A rank of zero with value zero gives one star with no fill,
        // the empty rank.
        count = whole + 1;
        lastFill = fraction;
    }
    SetRankStars(count, [starIcon, count, lastFill](ItemIconRankUI& star, int index) {
        if (starIcon) {
            star.Icon->SetSprite(starIcon);
        }
        // The fill is written for each shown star and not just the last, since stars are reused:
        // one that ended a shorter row half full has to become full in a longer one.
        star.Icon->SetFillAmount(index == count - 1 ? lastFill : 1.0f);
    });
}

/// The data's own star picture, when it has one, replaces the template's look and its background.
void ItemIconUI::ShowStars(int stars) {
    const Ref<Sprite> starIcon = Item->StarIconUI();
    SetRankStars(stars, [starIcon](ItemIconRankUI& star, int) {
        if (!starIcon) {
            return;
        }
        star.Icon->SetSprite(starIcon);
        if (star.Background) {
            star.Background->SetEnabled(false);
        }
    });
}

/// The current player's equipment catalogue; none without a player.
const EquipmentsConfig* ItemIconUI::Catalogue() const {
    // The pointer is borrowed from the profile's config; callers use it at once and do not keep
    // it.
    return HasProfile() ? Profile().Equip().Config().Get() : nullptr;
}

// Relies on ShowItemInfo having checked EquipmentItem. Without a player or a template the tap does
// nothing, as ShowItemInfo does not go on to the tooltip after this call.
void ItemIconUI::ShowEquipmentInfo() {
    const EquipmentsConfig* catalogue = Catalogue();
    const Handle<EquipmentItemDetails> popupTemplate = catalogue ? catalogue->ItemUI : nullptr;
    if (!popupTemplate) {
        return;
    }
    if (const Handle<EquipmentItemDetails> popup = UI::ShowPopup(popupTemplate)) {
        popup->SetTo(EquipmentItem, false);
    }
}

// Unlike the equipment details, this needs no player, because the template comes from the pets'
// own config.
void ItemIconUI::ShowPetInfo() {
    const Ref<PetsConfig>& pets = PetConfig::Config();
    if (!pets || !pets->PetInfoUI) {
        return;
    }
    if (const Handle<PetInfoUI> popup = UI::ShowPopup(pets->PetInfoUI)) {
        popup->Init(PetItem, false);
    }
}

void ItemIconUI::ShowHeroInfo() {
    const Ref<HeroesConfig> heroes = HeroConfig::Config();
    if (!heroes || !heroes->HeroInfoDetailedUI) {
        return;
    }
    if (const Handle<HeroInfoDetailedUI> popup = UI::ShowPopup(heroes->HeroInfoDetailedUI)) {
        popup->Init(HeroItem, true);
    }
}

void ItemIconUI::OnPressed() {
    // This test also guards Tooltip(), since it is true only when there is a template.
    if (IsPressAndHold()) {
        Tooltip()->Show();
    }
}

void ItemIconUI::OnReleased() {
    if (IsPressAndHold()) {
        Tooltip()->Hide();
    }
}

// An owner's action, equipment details and pet details each rule out holding, so that pressing the
// icon does not flash a tooltip before they open.
bool ItemIconUI::IsPressAndHold() const {
    const bool holds = TooltipBackTouchBehaviour == game::TooltipBackTouchBehaviour::BlockTouch;
    const bool showsDetails = NeedShowEquipmentInfo() || NeedShowPetInfo();
    return !OnTapAction && !showsDetails && NeedShowTooltip() && holds;
}

// The handlers are added once and read the icon's state when they run, so Init and SetOnTapAction
// need not add them again. Without a Button the icon hears no taps itself, but OnTap can still be
// called from outside.
void ItemIconUI::WhenCreated() {
    if (!Button) {
        return;
    }
    Button->onClick().Add(this, &ItemIconUI::OnTap);
    Button->OnDown.Add(this, &ItemIconUI::OnPressed);
    Button->OnUp.Add(this, &ItemIconUI::OnReleased);
}

}
