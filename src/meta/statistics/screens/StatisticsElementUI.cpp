/*
 * Fills one row of the statistics panel, either with progress toward the next level, which may be
 * claimable, or with a bare value. Both forms of Init store the statistic and the refresh callback
 * that Claim uses later, so one of them must run before Claim.
 */
#include "meta/statistics/screens/StatisticsElementUI.h"

#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <cctype>

namespace game {

DESCRIBE(StatisticsElementUI, BehaviourWithPlayerProfile) {
    FIELD(ClaimPanel);
    FIELD(ProgressText);
    FIELD(ProgressSlider);
    FIELD(Caption).Optional();
    METHOD(Claim);
}

void StatisticsElementUI::ShowCaption(StatisticType type) {
    if (!Caption) {
        return;
    }
    // The key is the enum name in lower case: a value named Kills would read statistics_ui.kills.
    // Letters pass as unsigned char because std::tolower is undefined for other negative values.
    std::string name = EnumName(type);
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    Caption->SetText(Localization::Get("statistics_ui." + name));
}

void StatisticsElementUI::Init(const StatisticsComponent::StatisticsProgress& progress, std::function<void()> refresh) {
    Progress = progress;
    OnRefresh = std::move(refresh);
    ShowCaption(progress.Id);
    const int required = Profile().Statistics().GetRequiredAmount(progress.Id, progress.Level);
    // The required amount counts from Start, not from zero. With Start 100, Value 130 and 50
    // required, done is 30, the text shows 130 of 150 and the slider stands at 0.6. A Value below
    // Start counts as no progress.
    const int done = std::max(progress.Value - progress.Start, 0);
    const std::string reached = StringExtensions::ToCurrenyString(progress.Start + done);
    const std::string target = StringExtensions::ToCurrenyString(progress.Start + required);
    ProgressText->SetText(reached + "/" + target);
    // A requirement of 0 or less would break the division, so it leaves the slider at 0 and the
    // claim panel off.
    const float share = required > 0 ? static_cast<float>(done) / static_cast<float>(required) : 0.0f;
    ProgressSlider->SetValueWithoutNotify(std::min(share, 1.0f));
    ClaimPanel->SetActive(required > 0 && done >= required);
}

void StatisticsElementUI::Init(StatisticType type, int value, std::function<void()> refresh) {
    Progress = {.Id = type, .Value = value};
    OnRefresh = std::move(refresh);
    ShowCaption(type);
    ProgressText->SetText(engine::Format("{0}", value));
    ProgressSlider->SetValueWithoutNotify(0.0f);
    ClaimPanel->SetActive(false);
}

void StatisticsElementUI::Claim() {
    const Ref<ReceivedRewards> rewards = Profile().Statistics().Claim(Progress.Id);
    // A claim may yield nothing; the refresh still runs, if there is one.
    if (rewards) {
        UI::ShowFlyEffects(rewards.Get());
    }
    if (OnRefresh) {
        OnRefresh();
    }
}

}
