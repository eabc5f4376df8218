#include "meta/tutorials/QuestConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/tutorials/QuestsComponent.h"

#include <random>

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

std::string NewGuidText() {
    static std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    const char* hex = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) {
            text += '-';
        }
        text += hex[digit(device)];
    }
    return text;
}

QuestStepConfig::QuestStepConfig() : _id(NewGuidText()) {}

QuestStepConfig::QuestStepConfig(Ref<IQuestCondition> condition, Ref<IEnumeratorPlayAction> action)
    : _id(NewGuidText()), _condition(std::move(condition)), _action(std::move(action)) {}

std::vector<Ref<IReward>> TutorialQuestConfig::Complete(PlayerProfile& profile) {
    profile.Quests().CompleteTutorial(Name());
    return {};
}

}
