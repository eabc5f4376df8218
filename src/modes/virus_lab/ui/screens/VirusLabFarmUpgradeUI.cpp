/*
 * Draws one skill of a farm and buys its next level. Type picks between the income and the
 * capacity calls of the farm in four small helpers, so SetTo and the layout are the same for both
 * skills. SetTo stores the farm and the callback and redraws the row; Buy upgrades the farm and
 * then runs the callback, through which the farm window redraws its rows.
 */
#include "modes/virus_lab/ui/screens/VirusLabFarmUpgradeUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

#include "engine/format/Format.h"
#include <cmath>

namespace game {

DESCRIBE(VirusLabFarmUpgradeUI, Component) {
    FIELD(Type);
    FIELD(LevelText).Optional();
    FIELD(CurrentValueText).Optional();
    FIELD(ValueArrow).Optional();
    FIELD(NextValueText).Optional();
    FIELD(MaxCurrentValueText).Optional();
    FIELD(BuyButton).Optional();
    FIELD(PriceText).Optional();
    FIELD(BuyContainer).Optional();
    FIELD(MaxContainer).Optional();
    FIELD(FarmLevelText).Optional();
    METHOD(Buy);
}

namespace {

void SetShown(const Handle<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetLabel(const Handle<engine::Label>& label, bool shown, const std::string& text) {
    if (!label) {
        return;
    }
    label->GetSceneObject().SetActive(shown);
    if (shown) {
        label->SetText(text);
    }
}

// Rounded with halves to even, then abbreviated.
std::string ValueText(float value) {
    // For example, 2.5 is shown as 2 and 3.5 as 4.
    return StringExtensions::ToCurrenyString(static_cast<int>(std::nearbyint(value)));
}

}

void VirusLabFarmUpgradeUI::WhenCreated() {
    if (BuyButton) {
        BuyButton->onClick().Add(this, &VirusLabFarmUpgradeUI::Buy);
    }
}

std::int32_t VirusLabFarmUpgradeUI::Level() const {
    // This and the next three helpers read Farm untested, so a farm has to be set first. Any type
    // other than Income counts as capacity.
    return Type == VirusLabFarmSkill::Income ? Farm->IncomeLevel() : Farm->CapacityLevel();
}

float VirusLabFarmUpgradeUI::ValueAt(std::int32_t level) const {
    if (Type == VirusLabFarmSkill::Income) {
        return Farm->GetIncome(level);
    }
    return static_cast<float>(Farm->GetCapacity(level));
}

std::int32_t VirusLabFarmUpgradeUI::Price() const {
    return Type == VirusLabFarmSkill::Income ? Farm->IncomeUpgradePrice() : Farm->CapacityUpgradePrice();
}

bool VirusLabFarmUpgradeUI::CanUpgrade() const {
    return Type == VirusLabFarmSkill::Income ? Farm->CanUpgradeIncome() : Farm->CanUpgradeCapacity();
}

void VirusLabFarmUpgradeUI::SetTo(Ref<VirusLabFarm> farm, Callback onUpgraded) {
    Farm = std::move(farm);
    OnUpgraded = std::move(onUpgraded);
    // The farm is read from here on, so SetTo must not be given an empty one; the farm window
    // checks this before it calls.
    const std::int32_t level = Level();
    const std::int32_t cap = Farm->GetMaxUpgradeLevel();
    const std::int32_t total = Farm->GetMaxTotalUpgradeLevel();
    // Two limits apply: the cap of the current farm level and the total over all farm levels. With
    // level 10, cap 10 and total 30 the row still shows the next value, but swaps the buy part for
    // the maximum part and names the farm level needed. At level 30 only the final value remains.
    const bool belowTotal = level < total;
    const bool belowCap = level < cap;
    SetLabel(LevelText, true, Format("{0}/{1}", level, cap));
    SetLabel(CurrentValueText, belowTotal, ValueText(ValueAt(level)));
    SetShown(ValueArrow, belowTotal);
    SetLabel(NextValueText, belowTotal, ValueText(ValueAt(level + 1)));
    SetLabel(MaxCurrentValueText, !belowTotal, ValueText(ValueAt(level)));
    SetLabel(PriceText, true, StringExtensions::ToCurrenyString(Price()));
    // The label shows one more than the farm returns, so a result of 2 reads as 3.
    const std::int32_t farmLevel = Farm->GetNextUpgradeAtLevel(level) + 1;
    SetLabel(FarmLevelText, belowTotal && !belowCap,
             LocalizationExtensions::Localized("viruslab.farm.skill.level", farmLevel));
    if (BuyButton) {
        BuyButton->SetInteractable(belowCap && CanUpgrade());
    }
    SetShown(BuyContainer, belowCap);
    SetShown(MaxContainer, !belowCap);
}

void VirusLabFarmUpgradeUI::Buy() {
    // Farm is tested first because CanUpgrade reads it.
    if (!Farm || !CanUpgrade()) {
        return;
    }
    if (Type == VirusLabFarmSkill::Income) {
        Farm->UpgradeIncome();
    } else {
        Farm->UpgradeCapacity();
    }
    // Called after the upgrade, so the listener already reads the new level and price.
    if (OnUpgraded) {
        OnUpgraded();
    }
}

}
