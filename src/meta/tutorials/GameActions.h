#pragma once

#include "core/interfaces/IEnumeratorPlayAction.h"
#include "meta/quests/tutorials/IGameCondition.h"
#include "meta/tutorials/ObjectLocators.h"

#include <string>
#include <vector>

namespace game {

/// A step described in game-action terms. Nothing reads these yet; tutorials use IQuestStepConfig.
class IStepConfig : public virtual Object {
public:
    virtual std::string Id() const = 0;
    virtual Ref<IGameCondition> Condition() const = 0;
    virtual Ref<IEnumeratorPlayAction> Action() const = 0;
};

class StepConfig final : public IStepConfig {
public:
    StepConfig();
    StepConfig(Ref<IGameCondition> condition, Ref<IEnumeratorPlayAction> action);

    std::string _id;
    Ref<IGameCondition> _condition;
    Ref<IEnumeratorPlayAction> _action;

    std::string Id() const override { return _id; }
    Ref<IGameCondition> Condition() const override { return _condition; }
    Ref<IEnumeratorPlayAction> Action() const override { return _action; }
};

/// The generic vocabulary of scripted steps. They know nothing of the player's profile; each routine does its work
/// when it is first advanced.
namespace GameActions {

/// Plays Action when Condition holds at the start (a missing one counts as met).
class ByCondition final : public IEnumeratorPlayAction {
public:
    Ref<IGameCondition> Condition;
    Ref<IEnumeratorPlayAction> Action;

    Routine Play() const override;
};

/// Runs a developer console command, then waits a frame; an empty command does nothing.
class ConsoleCommandAction final : public IEnumeratorPlayAction {
public:
    ConsoleCommandAction() = default;
    explicit ConsoleCommandAction(std::string command) : Command(std::move(command)) {}

    std::string Command;

    Routine Play() const override;
};

class Empty final : public IEnumeratorPlayAction {
public:
    Routine Play() const override;
};

/// Creates a copy of Object under the located parent.
class InstantiateObjectAction final : public IEnumeratorPlayAction {
public:
    Ref<ObjectLocators::ISceneObjectLocator> SceneObjectLocator;
    Handle<SceneObject> Object;  ///< A template.

    Routine Play() const override;
};

/// Starts every action at once and ends with the last of them.
class Parallel final : public IEnumeratorPlayAction {
public:
    Parallel() = default;
    explicit Parallel(std::vector<Ref<IEnumeratorPlayAction>> actions) : Actions(std::move(actions)) {}

    std::vector<Ref<IEnumeratorPlayAction>> Actions;

    Routine Play() const override;
};

/// Plays the actions one after another.
class Sequence final : public IEnumeratorPlayAction {
public:
    Sequence() = default;
    explicit Sequence(std::vector<Ref<IEnumeratorPlayAction>> actions) : Actions(std::move(actions)) {}

    std::vector<Ref<IEnumeratorPlayAction>> Actions;

    Routine Play() const override;
};

class ShowHideAction final : public IEnumeratorPlayAction {
public:
    Ref<ObjectLocators::ISceneObjectLocator> SceneObjectLocator;
    bool Active = false;

    Routine Play() const override;
};

/// Scaled seconds since the scene loaded; 0 or less ends at once.
class Wait final : public IEnumeratorPlayAction {
public:
    Wait() = default;
    explicit Wait(float time) : Time(time) {}

    float Time = 0.0f;

    Routine Play() const override;
};

class WaitCondition final : public IEnumeratorPlayAction {
public:
    WaitCondition() = default;
    explicit WaitCondition(Ref<IGameCondition> condition) : Condition(std::move(condition)) {}

    Ref<IGameCondition> Condition;

    Routine Play() const override;
};

/// Ends when Time seconds of real time have passed, or else when Condition holds; the time is tested first.
class WaitConditionOrRealtime final : public IEnumeratorPlayAction {
public:
    float Time = 0.0f;
    Ref<IGameCondition> Condition;

    Routine Play() const override;
};

/// Seconds of real time since start-up; 0 or less ends at once.
class WaitRealtime final : public IEnumeratorPlayAction {
public:
    WaitRealtime() = default;
    explicit WaitRealtime(float time) : Time(time) {}

    float Time = 0.0f;

    Routine Play() const override;
};

/// The routines that the waits and compositions of both vocabularies share.
namespace Routines {

Routine WaitScaled(float time);
Routine WaitReal(float time);
Routine RunSequence(std::vector<Ref<IEnumeratorPlayAction>> actions);
Routine RunParallel(std::vector<Ref<IEnumeratorPlayAction>> actions);
/// Locates with warnings and sets the object's activity.
void ShowHide(const Handle<SceneObject>& located, bool active);
void InstantiateUnder(const Handle<SceneObject>& parent, const Handle<SceneObject>& original);

}

}

}
