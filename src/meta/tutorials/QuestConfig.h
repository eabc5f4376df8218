#pragma once

#include "core/interfaces/IEnumeratorPlayAction.h"
#include "engine/reflect/Asset.h"
#include "meta/quests/IQuestCondition.h"

#include <string>
#include <vector>

namespace game {

class IReward;
class PlayerProfile;

/// One step of a tutorial quest: played when its condition holds (a missing one counts as met).
class IQuestStepConfig : public virtual Object {
public:
    /// Lives as long as the step's configuration. Conditions compare it every frame, so it is never copied.
    virtual std::string_view Id() const = 0;
    virtual bool SendToAnalytics() const = 0;
    virtual Ref<IQuestCondition> Condition() const = 0;
    virtual Ref<IEnumeratorPlayAction> Action() const = 0;
};

/// A step written inline in a quest. A new one takes a fresh id, which is stored with the asset.
class QuestStepConfig final : public IQuestStepConfig {
public:
    QuestStepConfig();
    QuestStepConfig(Ref<IQuestCondition> condition, Ref<IEnumeratorPlayAction> action);

    std::string _id;
    bool _sendToAnalytics = false;
    Ref<IQuestCondition> _condition;
    Ref<IEnumeratorPlayAction> _action;

    std::string_view Id() const override { return _id; }
    bool SendToAnalytics() const override { return _sendToAnalytics; }
    Ref<IQuestCondition> Condition() const override { return _condition; }
    Ref<IEnumeratorPlayAction> Action() const override { return _action; }
};

/// A step that is an asset of its own; its id is the asset's name.
class QuestStepConfigConfigAsset final : public Asset, public IQuestStepConfig {
public:
    Ref<IQuestCondition> _condition;
    Ref<IEnumeratorPlayAction> _action;
    bool _sendToAnalytics = false;

    std::string_view Id() const override { return AssetName(); }
    bool SendToAnalytics() const override { return _sendToAnalytics; }
    Ref<IQuestCondition> Condition() const override { return _condition; }
    Ref<IEnumeratorPlayAction> Action() const override { return _action; }
};

/// A quest of steps, known everywhere by its asset name.
class QuestConfig : public Asset {
public:
    /// When the engine considers starting the quest. None: only a direct start from outside.
    enum class CheckTrigger { None = -1, Update = 0 };

    CheckTrigger Trigger = CheckTrigger::Update;
    Ref<IQuestCondition> Condition;        ///< Start condition; none counts as met.
    Ref<IQuestCondition> RepeatCondition;  ///< Asked when the last step completes; none finishes the quest.
    std::vector<Ref<IQuestStepConfig>> Steps;

    std::string Name() const { return std::string(AssetName()); }

    virtual void Activate(PlayerProfile& profile) {}
    virtual std::vector<Ref<IReward>> Complete(PlayerProfile& profile) { return {}; }
};

/// A tutorial: recorded as completed when it completes, and left out of the index at a profile load while its skip
/// condition holds.
class TutorialQuestConfig final : public QuestConfig {
public:
    Ref<IQuestCondition> SkipCondition;  ///< None never skips.

    std::vector<Ref<IReward>> Complete(PlayerProfile& profile) override;
};

/// Every tutorial of the game; within a trigger, list order is priority order.
class QuestsConfig final : public Asset {
public:
    std::vector<Ref<TutorialQuestConfig>> Tutorials;
};

}
