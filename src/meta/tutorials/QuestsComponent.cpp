/*
 * Runs tutorial quests as a queue that is polled every frame. Load fills QuestsByTriggers;
 * CheckQuest moves a ready quest from there into ActiveQuests and its steps into Steps, then
 * starts one step. When that step's action ends, OnStepActionEnded and CompleteStep retire it and
 * look for the next one straight away. ActiveStep is the gate: while it is set CheckQuest does
 * nothing, so a path that ends a step must clear it and also unregister the back button.
 */
#include "meta/tutorials/QuestsComponent.h"

#include "core/routines/MetaRoutineHelper.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/tutorials/TutorialsParent.h"
#include "presentation/widgets/AndroidBackButton.h"

#include <algorithm>

namespace game {

DESCRIBE(QuestsComponent::Model, ProfileComponentWithData::IData) {
    FIELD(CompletedTutorials);
}

PROFILE_COMPONENT_WITH_MODEL(Quests, QuestsComponent, "Quests");

namespace {

/// Lives in the frame of a step's routine. When a scene change stops the routine before its action ended, the frame
/// is destroyed with the guard still armed, and the guard hands the step back to the engine.
class StoppedStepGuard {
public:
    StoppedStepGuard(Handle<QuestsComponent> owner, Ref<QuestStep> step) : _owner(owner), _step(std::move(step)) {}
    StoppedStepGuard(const StoppedStepGuard&) = delete;
    StoppedStepGuard& operator=(const StoppedStepGuard&) = delete;

    ~StoppedStepGuard() {
        if (!_armed || !_owner) {
            return;
        }
        // An exception that leaves a destructor terminates the program, so a failure is logged
        // here instead.
        try {
            _owner->ReleaseStoppedStep(_step);
        } catch (const std::exception& failure) {
            Log::Error(std::string("Failed to release a stopped tutorial step: ") + failure.what());
        }
    }

    void Disarm() { _armed = false; }

private:
    Handle<QuestsComponent> _owner;
    Ref<QuestStep> _step;
    bool _armed = true;
};

Routine PlayStep(Handle<QuestsComponent> owner, Ref<QuestStep> step) {
    StoppedStepGuard guard(owner, step);
    co_yield step->Config->Action()->Play();
    // Reached only when the action ran to its end. From then on the completion callback retires
    // the step, and the guard must not release it as well.
    guard.Disarm();
}

template <class List, class T>
bool Contains(const List& list, const T& item) {
    return std::ranges::find(list, item) != list.end();
}

template <class T>
void RemoveFirst(std::vector<T>& list, const T& item) {
    const auto found = std::ranges::find(list, item);
    if (found != list.end()) {
        list.erase(found);
    }
}

}

void QuestsComponent::Load() {
    QuestsByTriggers.clear();
    if (!Config()) {
        return;
    }
    for (const Ref<TutorialQuestConfig>& quest : Config()->Tutorials) {
        // A missing condition means no skip here, so it is tested by hand: IsMetSafe counts a
        // missing one as met and would drop each quest without one.
        if (quest->SkipCondition && quest->SkipCondition->IsMet()) {
            continue;
        }
        if (Contains(Data().CompletedTutorials, quest->Name())) {
            continue;
        }
        QuestsByTriggers[quest->Trigger].push_back(quest);
    }
}

void QuestsComponent::OnMainMenuLoaded() {
    MetaRoutineHelper::LaunchRoutine(CheckQuests());
}

void QuestsComponent::OnBattleLoaded() {
    if (!ActiveQuests.empty()) {
        // Loops over a copy, because QuestFinish removes entries from ActiveQuests.
        const std::vector<Ref<QuestConfig>> active = ActiveQuests;
        for (const Ref<QuestConfig>& quest : active) {
            QuestFinish(quest, true);
        }
        ActiveQuests.clear();
    }
    Steps.clear();
    const bool hadActiveStep = static_cast<bool>(ActiveStep);
    ActiveStep = nullptr;
    if (hadActiveStep) {
        AndroidBackButton::Unregister(BackAction(this, &QuestsComponent::TutorialBackButton));
    }
    TutorialsParent::Clear();
}

Routine QuestsComponent::CheckQuests() {
    while (true) {
        CheckQuest(QuestConfig::CheckTrigger::Update);
        co_yield NextFrame;
    }
}

void QuestsComponent::CheckQuest(QuestConfig::CheckTrigger trigger) {
    if (ActiveStep) {
        return;
    }
    // Queue order decides: the first step whose condition holds is played, whichever quest it
    // belongs to. New quests are considered only when no queued step is ready.
    for (const Ref<QuestStep>& step : Steps) {
        if (QuestConditionChecker::IsMetSafe(step->Config->Condition().Get())) {
            StartStep(step);
            return;
        }
    }
    // The new quest's steps may be ready already, so the check runs again. If none is, the next
    // ready quest starts too, which is how several quests can be active at once. It stops when a
    // step starts or no further quest does.
    if (StartFirstReadyQuest(trigger)) {
        CheckQuest(trigger);
    }
}

/// Starts the first waiting quest of the trigger whose condition holds; true when it started, so that the trigger is
/// asked again.
bool QuestsComponent::StartFirstReadyQuest(QuestConfig::CheckTrigger trigger) {
    const auto list = QuestsByTriggers.find(trigger);
    if (list == QuestsByTriggers.end()) {
        return false;
    }
    for (auto quest = list->second.begin(); quest != list->second.end(); ++quest) {
        if (QuestConditionChecker::IsMetSafe((*quest)->Condition.Get())) {
            const Ref<QuestConfig> ready = *quest;  // NOLINT(performance-unnecessary-copy-initialization): erased next
            // Removed before QuestStart, which may edit these lists itself through QuestFinish.
            // The iterator is invalid from here on, so the loop must not continue.
            list->second.erase(quest);
            return QuestStart(ready);
        }
    }
    return false;
}

void QuestsComponent::StartStep(const Ref<QuestStep>& step) {
    ActiveStep = step;
    const std::string id(step->Config->Id());
    if (step->Config->SendToAnalytics()) {
        Analytics::SendEvent("TutorialStep", Json::MakeObject({{"Id", id}}));
    }
    Log::Info("Step " + id + " started");
    AndroidBackButton::Register(BackAction(this, &QuestsComponent::TutorialBackButton));
    // The callback holds a handle and tests it, because the component may be gone by the time the
    // action ends.
    MetaRoutineHelper::LaunchRoutineWithCompletion(PlayStep(Handle<QuestsComponent>(this), step),
                                                   [owner = Handle<QuestsComponent>(this), step] {
                                                       if (owner) {
                                                           owner->OnStepActionEnded(step);
                                                       }
                                                   });
}

void QuestsComponent::OnStepActionEnded(const Ref<QuestStep>& step) {
    // Must come before CompleteStep, which can start the next step at once and register the same
    // back action; unregistering afterwards would undo that new registration.
    AndroidBackButton::Unregister(BackAction(this, &QuestsComponent::TutorialBackButton));
    CompleteStep(step);
}

// Starts quests but no steps, and does not look at ActiveStep, so a quest can start while a step
// is playing. Its steps then wait in the queue for CheckQuest.
void QuestsComponent::OnTrigger(QuestConfig::CheckTrigger trigger) {
    if (StartFirstReadyQuest(trigger)) {
        OnTrigger(trigger);
    }
}

bool QuestsComponent::QuestStart(const Ref<QuestConfig>& quest) {
    Log::Info("Quest " + quest->Name() + " started");
    ActiveQuests.push_back(quest);
    quest->Activate(Profile());
    CompleteTutorial(quest->Name());
    std::vector<Ref<QuestStep>> created;
    for (const Ref<IQuestStepConfig>& config : quest->Steps) {
        const Ref<QuestStep> step = New<QuestStep>();
        step->Quest = quest;
        step->Config = config;
        created.push_back(step);
    }
    // Without steps nothing would ever reach CompleteStep to finish the quest, so it is finished
    // here. Returning false also ends the current chain of starts.
    if (created.empty()) {
        QuestFinish(quest, true);
        return false;
    }
    Steps.insert(Steps.end(), created.begin(), created.end());
    return true;
}

std::vector<Ref<IReward>> QuestsComponent::QuestFinish(const Ref<QuestConfig>& quest, bool markCompleted) {
    RemoveFirst(ActiveQuests, quest);
    for (auto& [trigger, list] : QuestsByTriggers) {
        std::erase(list, quest);
    }
    // Drops the finished steps of all quests, not just this one, so IsStepCompleted answers false
    // for them afterwards.
    CompletedSteps.clear();
    std::vector<Ref<IReward>> rewards;
    // With false the quest is parked in WaitingCompletionQuest, and Complete is not called until a
    // later call passes true.
    if (markCompleted) {
        std::erase(WaitingCompletionQuest, quest);
        rewards = quest->Complete(Profile());
    } else {
        WaitingCompletionQuest.push_back(quest);
    }
    Log::Info("Quest " + quest->Name() + " completed");
    return rewards;
}

void QuestsComponent::CompleteStep(const Ref<QuestStep>& step) {
    step->Completed = true;
    CompletedSteps.push_back(step);
    // The order matters. The step leaves Steps before the pending test, or it would count as its
    // quest's own remaining step, and ActiveStep is cleared before CheckQuest, or nothing new
    // could start. For a quest with steps A and B, B is still pending after A completes; after B
    // none is left and the quest's fate is decided.
    RemoveFirst(Steps, step);
    ActiveStep = nullptr;
    if (!HasPendingStepOf(*step->Quest)) {
        DecideQuestFate(step->Quest);
    }
    CheckQuest(QuestConfig::CheckTrigger::Update);
    Log::Info("Step " + std::string(step->Config->Id()) + " completed");
}

bool QuestsComponent::HasPendingStepOf(const QuestConfig& quest) const {
    return std::ranges::any_of(Steps, [&quest](const Ref<QuestStep>& pending) {
        return pending->Quest.Get() == &quest && IsStepOf(*pending, quest);
    });
}

void QuestsComponent::DecideQuestFate(const Ref<QuestConfig>& quest) {
    // Tested by hand because a missing condition means no repeat, while IsMetSafe would count it
    // as met.
    if (quest->RepeatCondition && quest->RepeatCondition->IsMet()) {
        ForgetCompletedStepsOf(*quest);
        return;
    }
    QuestFinish(quest, true);
}

void QuestsComponent::ForgetCompletedStepsOf(const QuestConfig& quest) {
    std::erase_if(CompletedSteps, [&quest](const Ref<QuestStep>& done) { return IsStepOf(*done, quest); });
}

bool QuestsComponent::IsStepOf(const QuestStep& step, const QuestConfig& quest) {
    return Contains(quest.Steps, step.Config);
}

void QuestsComponent::AddQuest(const Ref<QuestConfig>& quest) {
    QuestsByTriggers[quest->Trigger].push_back(quest);
}

// Completes a quest that is still waiting to start, without playing it. One that has already
// started, or was not listed, is left alone.
void QuestsComponent::RemoveQuest(const Ref<QuestConfig>& quest) {
    const auto list = QuestsByTriggers.find(quest->Trigger);
    if (list == QuestsByTriggers.end()) {
        return;
    }
    const auto found = std::ranges::find(list->second, quest);
    if (found == list->second.end()) {
        return;
    }
    list->second.erase(found);
    quest->Complete(Profile());
}

void QuestsComponent::CompleteTutorial(const std::string& name) {
    if (!Contains(Data().CompletedTutorials, name)) {
        Data().CompletedTutorials.push_back(name);
    }
}

// A name is recorded as soon as its quest starts, so being in the list is not enough: the quest
// must also have left ActiveQuests.
bool QuestsComponent::IsTutorialCompleted(std::string_view name) const {
    if (!Contains(Data().CompletedTutorials, name)) {
        return false;
    }
    return std::ranges::none_of(ActiveQuests,
                                [name](const Ref<QuestConfig>& quest) { return quest->AssetName() == name; });
}

bool QuestsComponent::IsStepCompleted(std::string_view id) const {
    return std::ranges::any_of(CompletedSteps, [id](const Ref<QuestStep>& step) { return step->Config->Id() == id; });
}

bool QuestsComponent::IsQuestCanBeCompleted(const Ref<QuestConfig>& quest) const {
    return Contains(WaitingCompletionQuest, quest);
}

void QuestsComponent::TutorialBackButton() {
    Log::Info("TutorialBackButton");
}

void QuestsComponent::ReleaseStoppedStep(const Ref<QuestStep>& step) {
    // A battle load may already have cleared ActiveStep, or another step may hold it by now.
    // Releasing then would open the gate and remove the back action under a step that is still
    // playing.
    if (ActiveStep != step) {
        return;
    }
    ActiveStep = nullptr;
    AndroidBackButton::Unregister(BackAction(this, &QuestsComponent::TutorialBackButton));
    TutorialsParent::Clear();
    Log::Info("Step " + std::string(step->Config->Id()) + " stopped by a scene change");
}

}
