/*
 * Works out an achievement's completion and progress from its stored numbers and hands the
 * description, visibility and starting value to its configuration and type.
 */
#include "meta/quests/achievements/Achievement.h"

#include "core/extensions/StringExtensions.h"
#include "meta/quests/achievements/IAchievementConfig.h"
#include "meta/quests/achievements/IAchievementType.h"

#include <algorithm>

namespace game {

bool Achievement::IsCompleted() const {
    return IsCollected || Value >= RequiredAmount;
}

float Achievement::ProgressValue() const {
    const float range = RequiredAmount - FromValue;
    if (range == 0.0f) {
        return Value >= RequiredAmount ? 1.0f : 0.0f;
    }
    // From 10 to 30 with a value of 15 gives (15 - 10) / 20 = 0.25.
    return std::clamp((Value - FromValue) / range, 0.0f, 1.0f);
}

std::string Achievement::ProgressText() const {
    const float range = RequiredAmount - FromValue;
    const std::string required = StringExtensions::ToCurrenyString(range);
    if (IsCompleted()) {
        return required + "/" + required;
    }
    // std::clamp needs its upper bound at or above the lower one, so a negative range is raised to
    // 0.
    const float current = std::clamp(Value - FromValue, 0.0f, std::max(range, 0.0f));
    std::string shown = StringExtensions::ToCurrenyString(current);
    if (shown == required) {
        // Just below the goal the short text would read as done: show the floor of the short form instead.
        shown = StringExtensions::ToCurrenyString(current, true);
    }
    return shown + "/" + required;
}

std::string Achievement::Description() const {
    return Config->GetDescription(this);
}

bool Achievement::IsVisible() const {
    return Config->Type()->IsVisible();
}

void Achievement::Activate(PlayerProfile& profile) {
    // A null type also ends here without effect, which CreateAchievement relies on when it
    // activates before testing the type.
    if (const auto* initializer = dynamic_cast<const IAchievementInitializer*>(Config->Type().Get())) {
        initializer->Initialize(*this, profile);
    }
}

}
