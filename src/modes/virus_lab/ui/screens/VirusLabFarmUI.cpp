/*
 * Shows one farm and passes the player's clicks on to it. SetTo stores the farm and calls Refresh,
 * which redraws the level part, the stock part and both skill rows from the farm's current values;
 * nothing is cached here. While enabled, the window refreshes on cash and coin changes of the
 * active battle, and between those events EachFrame redraws only the stock, which changes with
 * time. The button handlers change the farm first and refresh afterwards. The refresh steps read
 * Farm without testing it, so their callers must do so.
 */
#include "modes/virus_lab/ui/screens/VirusLabFarmUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/ui/screens/VirusLabFarmUpgradeUI.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

#include "engine/format/Format.h"
#include <cmath>

namespace game {

// Because these fields are optional, a layout may leave out any of them; the code below therefore
// tests a handle before using it.
DESCRIBE(VirusLabFarmUI, Component) {
    FIELD(LevelProgressBar).Optional();
    FIELD(LevelProgressText).Optional();
    FIELD(LevelBonusText).Optional();
    FIELD(NextLevelBonusText).Optional();
    FIELD(UpgradeLevelButton).Optional();
    FIELD(UpgradeLevelPriceText).Optional();
    FIELD(UpgradeLevelPriceContainer).Optional();
    FIELD(UpgradeLevelContainer).Optional();
    FIELD(UpgradeArrowContainer).Optional();
    FIELD(UpgradeCurrentLevelContainer).Optional();
    FIELD(UpgradeNextLevelContainer).Optional();
    FIELD(UpgradeProgressContainer).Optional();
    FIELD(StarsCurrent).Optional();
    FIELD(StarsNext).Optional();
    FIELD(IconCurrent).Optional();
    FIELD(IconNext).Optional();
    FIELD(MaxLevelContainer).Optional();
    FIELD(MaxLevelBonusText).Optional();
    FIELD(IconMax).Optional();
    FIELD(AccumulatedBar).Optional();
    FIELD(AccumulatedText).Optional();
    FIELD(FillTimeHolder).Optional();
    FIELD(FillTimeText).Optional();
    FIELD(CollectButton).Optional();
    FIELD(FillButton).Optional();
    FIELD(FillPriceText).Optional();
    FIELD(IncomeUpgrade).Optional();
    FIELD(CapacityUpgrade).Optional();
    METHOD(Collect);
    METHOD(Fill);
    METHOD(UpgradeLevel);
}

namespace {

void SetShown(const Handle<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const Handle<engine::Label>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

void SetBar(const Handle<engine::Slider>& bar, float max, float value) {
    if (bar) {
        // The range goes in before the value, so the value is set against the maximum of the farm
        // shown now and not against that of an earlier one.
        bar->SetMaxValue(max);
        bar->SetValue(value);
    }
}

void SetIcon(const Handle<engine::Image>& image, const Ref<engine::Sprite>& sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}

}

void VirusLabFarmUI::WhenCreated() {
    if (UpgradeLevelButton) {
        UpgradeLevelButton->onClick().Add(this, &VirusLabFarmUI::UpgradeLevel);
    }
    if (CollectButton) {
        CollectButton->onClick().Add(this, &VirusLabFarmUI::Collect);
    }
    if (FillButton) {
        FillButton->onClick().Add(this, &VirusLabFarmUI::Fill);
    }
}

// These events belong to the battle and not to the window, so what is added here has to be removed
// in WhenDisabled, or a hidden window would go on refreshing.
void VirusLabFarmUI::WhenEnabled() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnCashChanged.Add(this, &VirusLabFarmUI::Refresh);
        VirusLabBattle::Active->OnCoinsChanged.Add(this, &VirusLabFarmUI::Refresh);
    }
}

void VirusLabFarmUI::WhenDisabled() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnCashChanged.Remove(this, &VirusLabFarmUI::Refresh);
        VirusLabBattle::Active->OnCoinsChanged.Remove(this, &VirusLabFarmUI::Refresh);
    }
}

void VirusLabFarmUI::EachFrame() {
    // The farm belongs to the lab's world, so the window removes itself once no battle is active.
    // The return keeps the rest of the frame from reading the farm after that.
    if (!VirusLabBattle::Active) {
        Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
        return;
    }
    if (Farm) {
        RefreshStock();
    }
}

// An empty farm is accepted: Refresh then returns at once and the views keep what they showed
// last.
void VirusLabFarmUI::SetTo(Ref<VirusLabFarm> farm) {
    Farm = std::move(farm);
    Refresh();
}

void VirusLabFarmUI::Refresh() {
    if (!Farm) {
        return;
    }
    RefreshLevel();
    RefreshStock();
    // The rows keep this callback and run it after a purchase, as a new skill level may change the
    // stock and the other row too. It captures a handle and tests it, so a call after the window
    // has gone does nothing.
    const Callback refresh = [screen = Handle<VirusLabFarmUI>(this)] {
        if (screen) {
            screen->Refresh();
        }
    };
    if (IncomeUpgrade) {
        IncomeUpgrade->SetTo(Farm, refresh);
    }
    if (CapacityUpgrade) {
        CapacityUpgrade->SetTo(Farm, refresh);
    }
}

void VirusLabFarmUI::RefreshStock() {
    const std::int32_t accumulated = Farm->Accumulated();
    const std::int32_t capacity = Farm->Capacity();
    SetBar(AccumulatedBar, static_cast<float>(capacity), static_cast<float>(accumulated));
    SetText(AccumulatedText,
            StringExtensions::ToCurrenyString(accumulated) + "/" + StringExtensions::ToCurrenyString(capacity));
    const std::int32_t seconds = Farm->GetSecondsToFull();
    // With zero seconds left the holder is hidden and the label keeps its old text, which is
    // replaced before it is shown again.
    SetShown(FillTimeHolder, seconds > 0);
    if (seconds > 0) {
        SetText(FillTimeText, ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(seconds));
    }
    if (CollectButton) {
        // Collecting is offered only for a full stock: at 80/100 the button stays visible but
        // can't be pressed. The fill button is instead hidden altogether when CanFill is false.
        CollectButton->SetInteractable(Farm->IsFull());
    }
    if (FillButton) {
        FillButton->GetSceneObject().SetActive(Farm->CanFill());
    }
    SetText(FillPriceText, StringExtensions::ToCurrenyString(Farm->FillPrice()));
}

void VirusLabFarmUI::RefreshLevel() {
    const std::int32_t upgraded = Farm->GetUpgradedCount();
    const std::int32_t required = Farm->GetMaxCount();
    const bool atMax = Farm->IsAtMaxLevel();
    const std::int32_t level = Farm->Level();
    SetBar(LevelProgressBar, static_cast<float>(required), static_cast<float>(upgraded));
    SetText(LevelProgressText, Format("{0}/{1}", upgraded, required));
    SetLevelBonus(LevelBonusText, level);
    // The next level is asked for even at the maximum level, here and for the icon below, so
    // GetLevelBonusPercent and GetFarmIcon must accept a level one past the last.
    SetLevelBonus(NextLevelBonusText, level + 1);
    SetLevelBonus(MaxLevelBonusText, level);
    SetText(UpgradeLevelPriceText, StringExtensions::ToCurrenyString(Farm->LevelUpgradePrice()));
    // The price appears only once enough has been upgraded: at 7/10 the progress is shown without
    // it, at 10/10 the price comes up. Whether the button can be pressed is decided separately by
    // CanUpgradeLevel.
    SetShown(UpgradeLevelPriceContainer, upgraded >= required);
    if (UpgradeLevelButton) {
        UpgradeLevelButton->SetInteractable(Farm->CanUpgradeLevel());
    }
    SetShown(UpgradeLevelContainer, !atMax);
    SetShown(UpgradeArrowContainer, !atMax);
    SetShown(UpgradeCurrentLevelContainer, !atMax);
    SetShown(UpgradeNextLevelContainer, !atMax);
    SetShown(UpgradeProgressContainer, !atMax);
    SetShown(MaxLevelContainer, atMax);
    // Levels count from zero, so level 0 lights the first star. At level 2 the indices 0, 1 and 2
    // are lit, three stars, while StarsNext compares with 3 and lights four if the layout has that
    // many.
    for (std::size_t k = 0; k < StarsCurrent.size(); ++k) {
        SetShown(StarsCurrent[k], level >= static_cast<int>(k));
    }
    for (std::size_t k = 0; k < StarsNext.size(); ++k) {
        SetShown(StarsNext[k], level + 1 >= static_cast<int>(k));
    }
    const VirusLabComponent& lab = Farm->VirusLab();
    SetIcon(IconCurrent, lab.GetFarmIcon(level));
    SetIcon(IconMax, lab.GetFarmIcon(level));
    SetIcon(IconNext, lab.GetFarmIcon(level + 1));
}

void VirusLabFarmUI::SetLevelBonus(const Handle<engine::Label>& text, int level) const {
    if (!text) {
        return;
    }
    // The percentage is rounded before the test, so a bonus that would read as 0% hides the label.
    // In the default rounding mode halves go to the even number: 0.5 becomes 0 and is hidden, 1.5
    // becomes 2 and is shown.
    const int percent = static_cast<int>(std::nearbyint(Farm->GetLevelBonusPercent(level)));
    text->GetSceneObject().SetActive(percent > 0);
    if (percent > 0) {
        text->SetText(LocalizationExtensions::Localized("viruslab.farm.level_bonus", percent));
    }
}

void VirusLabFarmUI::Collect() {
    if (Farm) {
        Farm->Collect();
        Refresh();
    }
}

void VirusLabFarmUI::Fill() {
    if (Farm) {
        Farm->Fill();
        Refresh();
    }
}

void VirusLabFarmUI::UpgradeLevel() {
    // CanUpgradeLevel is asked again at the click, since the button shows the state of the last
    // refresh and this method can also be called directly.
    if (Farm && Farm->CanUpgradeLevel()) {
        Farm->UpgradeLevel();
        Refresh();
    }
}

}
