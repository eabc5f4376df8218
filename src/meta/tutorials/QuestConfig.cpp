/*
 * Describes the fields of quests and their steps for the reflection system, gives inline steps a
 * generated id, and records a tutorial in the profile when it completes.
 */
#include "meta/tutorials/QuestConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/Guid.h"
#include "meta/tutorials/QuestsComponent.h"

namespace game {

DESCRIBE_ENUM(QuestConfig::CheckTrigger, None, Update);

DESCRIBE(QuestStepConfig, IQuestStepConfig) {
    FIELD_AS("Id", _id);
    FIELD_AS("SendToAnalytics", _sendToAnalytics);
    FIELD_AS("Condition", _condition).Optional();
    FIELD_AS("Action", _action);
}

DESCRIBE(QuestStepConfigConfigAsset, Asset, IQuestStepConfig) {
    FIELD_AS("Condition", _condition).Optional();
    FIELD_AS("Action", _action);
    FIELD_AS("SendToAnalytics", _sendToAnalytics);
}

DESCRIBE(QuestConfig, Asset) {
    FIELD(Trigger);
    FIELD(Condition).Optional();
    FIELD(RepeatCondition).Optional();
    FIELD(Steps);
}

DESCRIBE(TutorialQuestConfig, QuestConfig) {
    FIELD(SkipCondition).Optional();
}

DESCRIBE(QuestsConfig, Asset) {
    FIELD(Tutorials);
}

QuestStepConfig::QuestStepConfig() : _id(Guid::NewText()) {}

QuestStepConfig::QuestStepConfig(Ref<IQuestCondition> condition, Ref<IEnumeratorPlayAction> action)
    : _id(Guid::NewText()), _condition(std::move(condition)), _action(std::move(action)) {}

// A tutorial that was started normally is already recorded by QuestStart, and the repeated name is
// ignored. The call matters for one completed without starting, as RemoveQuest does. Tutorials
// give no rewards here.
std::vector<Ref<IReward>> TutorialQuestConfig::Complete(PlayerProfile& profile) {
    profile.Quests().CompleteTutorial(Name());
    return {};
}

}
