/*
 * Describes the special-packs content to the reflection system and answers questions about it.
 * Callers look a category up by index, then ask that category for its pause length or its
 * background; nothing here changes the configuration. Pause rules are evaluated at the moment of
 * the call, so the same category can give different pauses at different times.
 */
#include "meta/special_packs/SpecialPacksConfig.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/random/SystemRandom.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/special_packs/SpecialPacksUI.h"

namespace game {

DESCRIBE_ENUM(TryActivateType, MainMenuLoaded, MainTabOpened);

DESCRIBE(SpecialPacksConfig::PauseByCondition) {
    FIELD(Condition).Optional();
    FIELD(PauseInHours);
}

DESCRIBE(SpecialPacksConfig::CategoryData) {
    FIELD(ActivateTypes).Optional();
    FIELD(Backs);
    FIELD(NameColor).Optional();
    FIELD(Pause).Optional();
    FIELD(Packs);
}

DESCRIBE(SpecialPacksConfig, Asset) {
    FIELD(UI);
    FIELD(DailyReward);
    FIELD(Categories);
    FIELD(GemsOfferShowIfLessThen).Optional();
}

namespace {

constexpr int32_t SecondsInHour = 3600;

}

int32_t SpecialPacksConfig::CategoryData::GetPauseSeconds() const {
    // Order matters: the first rule that is met wins, so a rule without a condition hides all
    // rules after it. A met rule with PauseInHours 2 gives 2 * 3600 = 7200 seconds.
    for (const PauseByCondition& rule : Pause) {
        if (QuestConditionChecker::IsMetSafe(rule.Condition.Get())) {
            return rule.PauseInHours * SecondsInHour;
        }
    }
    return 0;
}

Ref<Sprite> SpecialPacksConfig::CategoryData::PickBack(int32_t endTimestamp) const {
    const Ref<SystemRandom> random = New<SystemRandom>(endTimestamp);
    return CollectionExtensions::GetRandom(Backs, Handle<IRandom>(random));
}

const SpecialPacksConfig::CategoryData* SpecialPacksConfig::GetCategory(int index) const {
    // A search that found no category yields -1, which ends here as a null pointer, so callers
    // must test the result.
    if (index < 0 || index >= static_cast<int>(Categories.size())) {
        return nullptr;
    }
    return &Categories[static_cast<size_t>(index)];
}

void SpecialPacksConfig::CheckContent() const {
    for (const CategoryData& category : Categories) {
        if (category.Packs.empty()) {
            Throw("A special-packs category needs a pack");
        }
        if (category.Backs.empty()) {
            Throw("A special-packs category needs a background");
        }
    }
}

}
