/*
 * Announces a chest level by showing the old amounts of gold and blueprints and counting up what
 * the new level adds. Init computes both levels' amounts through AfkChestComponent and starts
 * CountUp, which drives ShowGains frame by frame. A caller may pass its own levels to Init;
 * otherwise WhenStarted supplies them.
 */
#include "meta/modes/AfkChestLevelUpUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "meta/modes/AfkChestComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(AfkChestLevelUpUI, Component) {
    FIELD(LevelText).Optional();
    FIELD(DelayChangeTime).Optional();
    FIELD(ChangeTime).Optional();
    FIELD(Hours).Optional();
    FIELD(GoldIncrease).Optional();
    FIELD(GoldOldAmount).Optional();
    FIELD(GoldNewAmount).Optional();
    FIELD(BlueprintIncrease).Optional();
    FIELD(BlueprintsOldAmount).Optional();
    FIELD(BlueprintsNewAmount).Optional();
}

namespace {

void ShowIf(const Handle<SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void SetText(const Handle<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

std::string PerDay(int amount) {
    return StringExtensions::ToCurrenyString(amount) + "/" + Localized("D");
}

}

/// Shown by itself, it announces the chest's current level.
void AfkChestLevelUpUI::WhenStarted() {
    // The flag keeps the start from replacing levels that a caller has already passed to Init.
    if (!_inited && HasProfile() && Profile().AfkChest().Config()) {
        const int level = Profile().AfkChest().Level();
        Init(level, level - 1);
    }
}

void AfkChestLevelUpUI::Init(int current, int previous) {
    _inited = true;
    const AfkChestComponent& chest = Profile().AfkChest();
    SetText(LevelText, std::to_string(current));
    const int seconds = Hours * 3600;
    const int oldGold = chest.GoldForSeconds(previous, seconds);
    const int oldBlueprints = chest.BlueprintsForSeconds(previous, seconds);
    // Taken between amounts already rounded down, so the old amount plus the full gain is exactly
    // the new level's amount.
    _goldDifference = chest.GoldForSeconds(current, seconds) - oldGold;
    _blueprintsDifference = chest.BlueprintsForSeconds(current, seconds) - oldBlueprints;
    SetText(GoldOldAmount, PerDay(oldGold));
    SetText(BlueprintsOldAmount, PerDay(oldBlueprints));
    ShowGains(0.0f);
    ShowIf(GoldIncrease, _goldDifference > 0);
    ShowIf(BlueprintIncrease, _blueprintsDifference > 0);
    // A second Init must not leave two counts writing to the same texts.
    StopAllRoutines();
    StartRoutine(CountUp(Handle<AfkChestLevelUpUI>(this)));
}

void AfkChestLevelUpUI::ShowGains(float share) {
    // Fractions are cut off while counting: a gain of 25 at half share shows +12.
    SetText(GoldNewAmount, "+" + std::to_string(static_cast<int>(std::trunc(_goldDifference * share))));
    SetText(BlueprintsNewAmount, "+" + std::to_string(static_cast<int>(std::trunc(_blueprintsDifference * share))));
}

/// Counts in real time, whatever the game's time scale.
Routine AfkChestLevelUpUI::CountUp(Handle<AfkChestLevelUpUI> view) {
    co_yield WaitRealSeconds(view->DelayChangeTime);
    float elapsed = 0.0f;
    // The view may be destroyed during a wait, so the handle is tested after each one. A
    // ChangeTime of 0 skips the loop and with it the division.
    while (view && elapsed < view->ChangeTime) {
        elapsed += engine::Time::UnscaledDelta();
        view->ShowGains(std::min(elapsed / view->ChangeTime, 1.0f));
        co_yield NextFrame;
    }
    if (!view) {
        co_return;
    }
    // Needed when the loop did not run, as the texts would otherwise stay at +0.
    view->ShowGains(1.0f);
    ShowIf(view->GoldIncrease, false);
    ShowIf(view->BlueprintIncrease, false);
}

}
