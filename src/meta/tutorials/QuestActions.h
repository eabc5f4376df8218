#pragma once

#include "core/interfaces/IEnumeratorPlayAction.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/quests/tutorials/IGameCondition.h"
#include "meta/tutorials/UIObjectLocators.h"

#include <vector>

namespace game {

class IExecutor;
class QuestConfig;

/// The profile-aware vocabulary of tutorial steps: twins of the game actions over quest conditions and the tutorial
/// locators, and actions that reach into the meta-game. Each routine does its work when it is first advanced.
namespace QuestActions {

class Parallel final : public IEnumeratorPlayAction {
public:
    std::vector<Ref<IEnumeratorPlayAction>> Actions;

    Routine Play() const override;
};

class Sequence final : public IEnumeratorPlayAction {
public:
    std::vector<Ref<IEnumeratorPlayAction>> Actions;

    Routine Play() const override;
};

class Empty final : public IEnumeratorPlayAction {
public:
    Routine Play() const override;
};

class ByCondition final : public IEnumeratorPlayAction {
public:
    Ref<IQuestCondition> Condition;
    Ref<IEnumeratorPlayAction> Action;

    Routine Play() const override;
};

class WaitCondition final : public IEnumeratorPlayAction {
public:
    Ref<IQuestCondition> Condition;

    Routine Play() const override;
};

class WaitConditionOrRealtime final : public IEnumeratorPlayAction {
public:
    float Time = 0.0f;
    Ref<IQuestCondition> Condition;

    Routine Play() const override;
};

/// Scaled seconds since the scene loaded. BlockInput switches the UI's event system off for the wait.
class Wait final : public IEnumeratorPlayAction {
public:
    float Time = 0.0f;
    bool BlockInput = false;

    Routine Play() const override;
};

/// Seconds of real time. BlockInput covers the screen with the tutorial's input blocker for the wait.
class WaitRealtime final : public IEnumeratorPlayAction {
public:
    float Time = 0.0f;
    bool BlockInput = false;

    Routine Play() const override;
};

class InstantiateObjectAction final : public IEnumeratorPlayAction {
public:
    Ref<UIObjectLocators::ISceneObjectLocator> SceneObjectLocator;
    Handle<SceneObject> Object;

    Routine Play() const override;
};

class ShowHideAction final : public IEnumeratorPlayAction {
public:
    Ref<UIObjectLocators::ISceneObjectLocator> SceneObjectLocator;
    bool Active = false;

    Routine Play() const override;
};

/// Runs a scripted battle executor without an owner unit; outside a battle it only logs.
class RunExecutor final : public IEnumeratorPlayAction {
public:
    Ref<IExecutor> Executor;

    Routine Play() const override;
};

/// Finishes the quest at once, as if its last step had completed.
class ForceMarkQuestCompleted final : public IEnumeratorPlayAction {
public:
    Ref<QuestConfig> Tutorial;

    Routine Play() const override;
};

/// Makes the order board's first empty slot take a new task RemainTime seconds from now.
class SetOrderBoardTaskTime final : public IEnumeratorPlayAction {
public:
    int32_t RemainTime = 0;

    Routine Play() const override;
};

/// Selects a tab of the equipment screen: 0 equipment, 1 pets, 2 heroes.
class SelectEquipTab final : public IEnumeratorPlayAction {
public:
    int32_t Index = 0;

    Routine Play() const override;
};

/// The gacha screen scrolls to the teleport the next time it opens.
class ScrollToTeleport final : public IEnumeratorPlayAction {
public:
    Routine Play() const override;
};

/// The alternative-modes window opens at this vertical position (1 is the top).
class SetAlternativeModesScroll final : public IEnumeratorPlayAction {
public:
    float Position = 1.0f;

    Routine Play() const override;
};

/// Grants the teleport tutorial's first batteries.
class GiveTeleportInitialResources final : public IEnumeratorPlayAction {
public:
    Routine Play() const override;
};

/// Sets the engine's time scale; ResetCurrentScaleChanger also makes the game clock forget its temporary change.
class SetTimeScale final : public IEnumeratorPlayAction {
public:
    float TimeScale = 1.0f;
    bool ResetCurrentScaleChanger = false;

    Routine Play() const override;
};

}

namespace GameConditions {

/// A quest condition where a game condition is expected; a missing one is met.
class FromQuest final : public IGameCondition {
public:
    Ref<IQuestCondition> Condition;

    bool IsMet() override;
};

/// A game condition where a quest condition is expected; a missing one is met.
class FromGame final : public IQuestCondition {
public:
    Ref<IGameCondition> Condition;

    bool IsMet() const override;
};

}

}
