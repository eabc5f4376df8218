/*
 * Shows one chest level at a time and lets the player page through the others without touching the
 * saved progress. The paging methods and Init change only the shown level and then call Refresh,
 * which reads the record and the configuration anew and rewrites the texts, the bar and the odds.
 */
#include "meta/gacha/GachaItemsInfoUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Slider.h"
#include "meta/gacha/GachaComponent.h"
#include "meta/gacha/GachaRewardGeneratorConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(GachaItemsInfoUI::RarityPanel) {
    FIELD(Rarity);
    FIELD(Panel).Optional();
    FIELD(Probability);
}

DESCRIBE(GachaItemsInfoUI, Component) {
    FIELD(GachaId);
    FIELD(Caption).Optional();
    FIELD(AmountText);
    FIELD(LevelText);
    FIELD(LevelProgress);
    FIELD(Panels);
    METHOD(NextLevel);
    METHOD(PrevLevel);
    METHOD(Close);
}

namespace {

constexpr int32_t LevelsAhead = 5;

}

void GachaItemsInfoUI::WhenCreated() {
    const GachaComponent::GachaData* record = HasProfile() ? Profile().Gacha().GetGacha(GachaId) : nullptr;
    // Starts at the chest's own level. Init has to come after this, or the level it sets would be
    // replaced here.
    _level = record ? record->Level : 1;
    Refresh();
}

void GachaItemsInfoUI::Init(int32_t level, const std::string& gachaId) {
    GachaId = gachaId;
    _level = level;
    Refresh();
}

void GachaItemsInfoUI::NextLevel() {
    const GachaComponent::GachaData* record = Profile().Gacha().GetGacha(GachaId);
    const int32_t own = record ? record->Level : 1;
    // The test runs before the step, so the furthest level is own + 6: with own level 3, level 8
    // still passes (8 - 3 = 5) and moves to 9, where 9 - 3 = 6 stops it.
    if (_level - own <= LevelsAhead) {
        _level += 1;
    }
    Refresh();
}

void GachaItemsInfoUI::PrevLevel() {
    if (_level > 1) {
        _level -= 1;
    }
    Refresh();
}

void GachaItemsInfoUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const GachaComponent& gacha = Profile().Gacha();
    const GachaComponent::GachaData* record = gacha.GetGacha(GachaId);
    const GachaConfig::GachaData* chest = gacha.Config() ? gacha.Config()->Find(GachaId) : nullptr;
    if (!record || !chest) {
        return;
    }
    LevelText->SetText(Localized("common.level", _level));
    const int32_t need = chest->GetAmountByLevel(_level);
    LevelProgress->SetMinValue(0);
    // The count can be 0 or, without a generator, -1; at least 1 keeps the bar's range from being
    // empty or reversed.
    LevelProgress->SetMaxValue(static_cast<float>(std::max(need, 1)));
    const bool current = _level == record->Level;
    if (current) {
        AmountText->SetText(std::to_string(record->Amount) + "/" + std::to_string(need));
        LevelProgress->SetValueWithoutNotify(static_cast<float>(record->Amount));
    } else if (_level > record->Level) {
        AmountText->SetText("0/" + std::to_string(need));
        LevelProgress->SetValueWithoutNotify(0);
    } else {
        // A level already passed reads as complete, such as 20/20. The bar keeps its old value
        // because it is hidden for every level but the current one.
        AmountText->SetText(std::to_string(need) + "/" + std::to_string(need));
    }
    LevelProgress->GetSceneObject().SetActive(current);
    for (const RarityPanel& panel : Panels) {
        const float chance = chest->Generator ? chest->Generator->GetProbability(panel.Rarity, _level) : 0.0f;
        panel.Probability->SetText(engine::Format("{0:F2}%", chance));
    }
}

void GachaItemsInfoUI::Close() {
    Destroy(GetSceneObject());
}

}
