#pragma once

#include "meta/quests/tutorials/QuestConditionWithPlayerProfile.h"
#include "meta/tutorials/UIObjectLocators.h"

#include <string>

namespace game {

class QuestConfig;

/// Quest conditions over the tutorial engine and the live screens.
namespace QuestConditions {

/// The engine has a completed step with that id.
class StepCompleted final : public QuestConditionWithPlayerProfile {
public:
    std::string Id;

    bool IsMet() const override;
};

/// The quest is recorded and not active now.
class QuestCompleted final : public QuestConditionWithPlayerProfile {
public:
    Ref<QuestConfig> Quest;

    bool IsMet() const override;
};

/// Some tutorial quest is active.
class HasActiveTutorial final : public QuestConditionWithPlayerProfile {
public:
    bool IsMet() const override;
};

/// The located button is interactable, whether it shows or not.
class UIButtonInteractibleCondition final : public IQuestCondition {
public:
    Ref<UIObjectLocators::UIButtonLocator> ButtonLocator;

    bool IsMet() const override;
};

/// The located object is active in the hierarchy.
class UIObjectActive final : public IQuestCondition {
public:
    bool WarnIfNotFound = true;
    Ref<UIObjectLocators::ISceneObjectLocator> Locator;

    bool IsMet() const override;
};

}

}
