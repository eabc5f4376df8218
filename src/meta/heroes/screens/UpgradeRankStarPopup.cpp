/*
 * Fills and stages a celebration popup for an item that has just gained a rank. Creation hides the
 * panels, wires the close buttons and books the timers that later reveal the panels and permit
 * closing. SetTo, called from outside, fills in the item, the rows, the trait text and the tier
 * colours, and leaves the panels' visibility to the timers. The two paths share no state: the
 * timers work through CanClose and _ribbonsShown, while SetTo reads the profile's equipment.
 */
#include "meta/heroes/screens/UpgradeRankStarPopup.h"

#include "battle/units/unit/HeorStatsStringExtensions.h"
#include "battle/units/unit/HeroStatsFromMeta.h"
#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(UpgradeRankStatRowUI, Component) {
    FIELD(ValueText);
    FIELD(BonusText);
}

DESCRIBE(UpgradeRankStarPopup::Colors) {
    FIELD(ColorA);
    FIELD(ColorB);
}

DESCRIBE(UpgradeRankStarPopup, Component) {
    FIELD(CloseButtons).Optional();
    FIELD(PauseBeforeClose);
    FIELD(ColorImagesA).Optional();
    FIELD(ColorImagesB).Optional();
    FIELD(ColorParticlesA).Optional();
    FIELD(ColorParticlesB).Optional();
    FIELD(Item);
    FIELD(Power);
    FIELD(Stat);
    FIELD(StatIcon);
    FIELD(TraitText);
    FIELD(RarityColors);
    FIELD(ItemPanelDelay);
    FIELD(RibbonPanelDelay);
    FIELD(RibbonPanelNextDelay);
    FIELD(ItemPanel);
    FIELD(RibbonPanels).Optional();
    METHOD(Close);
}

// The plus sign is added whatever the bonus holds, so callers pass the bare number: "12" is shown
// as "+12".
void UpgradeRankStatRowUI::SetTo(const std::string& value, const std::string& bonus) {
    ValueText->SetText(value);
    BonusText->SetText("+" + bonus);
}

void UpgradeRankStarPopup::WhenCreated() {
    for (const Handle<game::Button>& button : CloseButtons) {
        button->onClick().Add(this, &UpgradeRankStarPopup::Close);
    }
    CanClose = false;
    ItemPanel->SetActive(false);
    for (const Handle<SceneObject>& panel : RibbonPanels) {
        panel->SetActive(false);
    }
    // Until this timer fires CanClose stays false, so the buttons wired above do nothing when
    // pressed.
    CallAfter(PauseBeforeClose, &UpgradeRankStarPopup::AllowClose);
    CallAfter(ItemPanelDelay, &UpgradeRankStarPopup::ShowItemPanel);
    for (size_t index = 0; index < RibbonPanels.size(); ++index) {
        // The delays count from creation, not from the previous panel. With the default values
        // three ribbons are booked at 0.5, 0.75 and 1.0.
        const float delay = RibbonPanelDelay + RibbonPanelNextDelay * static_cast<float>(index);
        CallAfter(delay, &UpgradeRankStarPopup::ShowNextRibbonPanel);
    }
}

void UpgradeRankStarPopup::ShowItemPanel() {
    ItemPanel->SetActive(true);
}

// The same callback is booked once for each ribbon and carries no index, so _ribbonsShown decides
// which panel is next. The bound check keeps a surplus call from reading past the list.
void UpgradeRankStarPopup::ShowNextRibbonPanel() {
    if (_ribbonsShown < RibbonPanels.size()) {
        RibbonPanels[_ribbonsShown]->SetActive(true);
        ++_ribbonsShown;
    }
}

// Call it after the rank has been raised and the profile's stats reflect it: power is read as it
// stands now and compared with previousPower, which the caller has to note before the change.
void UpgradeRankStarPopup::SetTo(EquipmentItem& item, int previousPower) {
    const EquipComponent& equip = Profile().Equip();
    const EquipmentsConfig& catalogue = *equip.Config();
    const int32_t rarity = catalogue.RankToRarity(item.Rank);
    if (!RarityColors.empty()) {
        const size_t last = RarityColors.size() - 1;
        // Negative tiers are raised to 0 before the cast, because as an unsigned number they would
        // turn huge and select the last colours. With three entries, tier 5 uses entry 2 and tier
        // -1 uses entry 0. The empty check above keeps size() - 1 from wrapping.
        ApplyColors(RarityColors[std::clamp<size_t>(static_cast<size_t>(std::max(rarity, 0)), 0, last)]);
    }
    Item->Init(Ref<EquipmentItem>(&item));
    const int power = equip.Stats()->Power;
    Power->SetTo(HeorStatsStringExtensions::ToPowerString(power),
                 HeorStatsStringExtensions::ToPowerString(power - previousPower));
    const EquipmentItemConfig& config = *item.Config(catalogue);
    StatIcon->SetSprite(catalogue.GetBaseStat(catalogue.BaseStatType(config.Class)).Icon);
    const float value = config.GetBaseStatValue(catalogue, item.Rank);
    // The bonus covers exactly one rank: the stat at the item's rank less the stat at the rank
    // below it.
    const float before = config.GetBaseStatValue(catalogue, item.Rank - 1);
    Stat->SetTo(StringExtensions::ToCurrenyString(value), StringExtensions::ToCurrenyString(value - before));
    const std::vector<Trait> traits = item.GetTraits();
    const auto trait =
        std::ranges::find_if(traits, [rarity](const Trait& t) { return static_cast<int32_t>(t.Rarity) == rarity; });
    // The first trait whose rarity equals the item's tier is described. Without a match a default
    // Trait supplies the text, so the label is written in either case.
    TraitText->SetText(trait != traits.end() ? trait->Description() : Trait().Description());
}

void UpgradeRankStarPopup::ApplyColors(const Colors& colors) {
    for (const Handle<engine::Image>& image : ColorImagesA) {
        image->SetColor(colors.ColorA);
    }
    for (const Handle<engine::Image>& image : ColorImagesB) {
        image->SetColor(colors.ColorB);
    }
    for (const Handle<ParticleSystem>& particles : ColorParticlesA) {
        particles->StartColor = colors.ColorA;
        // Replay follows the colour change so that the restarted effect begins with the new
        // StartColor.
        particles->Replay();
    }
    for (const Handle<ParticleSystem>& particles : ColorParticlesB) {
        particles->StartColor = colors.ColorB;
        particles->Replay();
    }
}

// A press during the pause is dropped, not remembered; the player has to press again once CanClose
// is set.
void UpgradeRankStarPopup::Close() {
    if (CanClose) {
        Destroy(GetSceneObject());
    }
}

}
