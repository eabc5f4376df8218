#pragma once

#include "meta/profile/ProfileComponentBase.h"
#include "meta/tutorials/QuestConfig.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// One step of a started quest, while the application runs; never saved.
class QuestStep final : public Object {
public:
    Ref<QuestConfig> Quest;
    bool Completed = false;
    Ref<IQuestStepConfig> Config;
};

/// The tutorial quest engine. At profile load it indexes the quests that may still run; while the main menu is open it
/// starts them when their conditions hold and plays their steps one at a time; a battle load ends them all. A quest's
/// name is saved the moment it starts, so a tutorial that a restart interrupts never resumes.
class QuestsComponent final : public ProfileComponentWithModel<QuestsComponent, QuestsConfig> {
public:
    /// Saved under "Quests".
    class Model final : public ProfileComponentWithData::IData {
    public:
        std::vector<std::string> CompletedTutorials;  ///< Names of the quests that were started.
    };

    std::map<QuestConfig::CheckTrigger, std::vector<Ref<QuestConfig>>> QuestsByTriggers;
    std::vector<Ref<QuestConfig>> WaitingCompletionQuest;
    std::vector<Ref<QuestStep>> CompletedSteps;
    std::vector<Ref<QuestConfig>> ActiveQuests;  ///< A quest started twice is listed twice.
    std::vector<Ref<QuestStep>> Steps;           ///< Not yet completed, the active one included, in queue order.
    Ref<QuestStep> ActiveStep;                   ///< The step whose action is playing.

    void Load() override;
    void OnMainMenuLoaded() override;
    void OnBattleLoaded() override;

    /// Endless: a check with trigger Update at once, then every frame.
    Routine CheckQuests();
    /// Starts the first ready step, or else the first ready quest of the trigger.
    void CheckQuest(QuestConfig::CheckTrigger trigger);
    void OnTrigger(QuestConfig::CheckTrigger trigger);
    bool StartFirstReadyQuest(QuestConfig::CheckTrigger trigger);
    /// False when the quest had no steps: it is then finished at once.
    bool QuestStart(const Ref<QuestConfig>& quest);
    std::vector<Ref<IReward>> QuestFinish(const Ref<QuestConfig>& quest, bool markCompleted);
    void CompleteStep(const Ref<QuestStep>& step);
    void AddQuest(const Ref<QuestConfig>& quest);
    void RemoveQuest(const Ref<QuestConfig>& quest);
    void CompleteTutorial(const std::string& name);
    /// Recorded, and not active now.
    bool IsTutorialCompleted(std::string_view name) const;
    bool IsStepCompleted(std::string_view id) const;
    bool IsQuestCanBeCompleted(const Ref<QuestConfig>& quest) const;
    /// The back key during a step does nothing but log.
    void TutorialBackButton();

    /// A scene change stopped the step's action before it ended: the step stays queued, and the back key and the
    /// engine are released so that later steps and Back work again.
    void ReleaseStoppedStep(const Ref<QuestStep>& step);

    const std::vector<std::string>& CompletedTutorials() const { return Data().CompletedTutorials; }

private:
    void StartStep(const Ref<QuestStep>& step);
    void OnStepActionEnded(const Ref<QuestStep>& step);
    bool HasPendingStepOf(const QuestConfig& quest) const;
    void DecideQuestFate(const Ref<QuestConfig>& quest);
    void ForgetCompletedStepsOf(const QuestConfig& quest);
    static bool IsStepOf(const QuestStep& step, const QuestConfig& quest);
};

}
