/*
 * Supplies the steps a tutorial quest can play, and two adapters that let quest conditions and
 * game conditions stand in for each other. Play returns a routine: some steps pass on one from a
 * shared helper, others are coroutines written here that test conditions, wait frame by frame or
 * change game state. A coroutine step reads its members through this while it runs, so the action
 * object must outlive its routine. The input-blocking waits keep a guard object in the coroutine
 * frame, so its destructor runs whether the wait finishes or is destroyed halfway.
 */
#include "meta/tutorials/QuestActions.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/IExecutor.h"
#include "battle/runtime/core/Battle.h"
#include "core/services/TimeController.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "meta/campaign/stage_modes/AlternativeModesUI.h"
#include "meta/heroes/screens/EquipTab.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/orderboard/OrderBoardTaskUI.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/tutorials/GameActions.h"
#include "meta/tutorials/QuestsComponent.h"
#include "meta/tutorials/TutorialConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(QuestActions::Parallel, IEnumeratorPlayAction) {
    FIELD(Actions);
}
DESCRIBE(QuestActions::Sequence, IEnumeratorPlayAction) {
    FIELD(Actions);
}
DESCRIBE(QuestActions::Empty, IEnumeratorPlayAction) {}
// Condition may be left out and then counts as met. Action may not, because Play calls it without
// a null check.
DESCRIBE(QuestActions::ByCondition, IEnumeratorPlayAction) {
    FIELD(Condition).Optional();
    FIELD(Action);
}
DESCRIBE(QuestActions::WaitCondition, IEnumeratorPlayAction) {
    FIELD(Condition).Optional();
}
DESCRIBE(QuestActions::WaitConditionOrRealtime, IEnumeratorPlayAction) {
    FIELD(Time);
    FIELD(Condition).Optional();
}
DESCRIBE(QuestActions::Wait, IEnumeratorPlayAction) {
    FIELD(Time);
    FIELD(BlockInput);
}
DESCRIBE(QuestActions::WaitRealtime, IEnumeratorPlayAction) {
    FIELD(Time);
    FIELD(BlockInput);
}
DESCRIBE(QuestActions::InstantiateObjectAction, IEnumeratorPlayAction) {
    FIELD(SceneObjectLocator);
    FIELD(Object);
}
DESCRIBE(QuestActions::ShowHideAction, IEnumeratorPlayAction) {
    FIELD(SceneObjectLocator);
    FIELD(Active);
}
DESCRIBE(QuestActions::RunExecutor, IEnumeratorPlayAction) {
    FIELD(Executor);
}
DESCRIBE(QuestActions::ForceMarkQuestCompleted, IEnumeratorPlayAction) {
    FIELD(Tutorial);
}
DESCRIBE(QuestActions::SetOrderBoardTaskTime, IEnumeratorPlayAction) {
    FIELD(RemainTime);
}
DESCRIBE(QuestActions::SelectEquipTab, IEnumeratorPlayAction) {
    FIELD(Index);
}
DESCRIBE(QuestActions::ScrollToTeleport, IEnumeratorPlayAction) {}
DESCRIBE(QuestActions::SetAlternativeModesScroll, IEnumeratorPlayAction) {
    FIELD(Position);
}
DESCRIBE(QuestActions::GiveTeleportInitialResources, IEnumeratorPlayAction) {}
DESCRIBE(QuestActions::SetTimeScale, IEnumeratorPlayAction) {
    FIELD(TimeScale);
    FIELD(ResetCurrentScaleChanger);
}
DESCRIBE(GameConditions::FromQuest, IGameCondition) {
    FIELD(Condition).Optional();
}
DESCRIBE(GameConditions::FromGame, IQuestCondition) {
    FIELD(Condition).Optional();
}

namespace QuestActions {
namespace {

/// Switches the UI's event system off while it lives, and the same one on again afterwards: also when a scene
/// change stops the wait, so that the menus never stay dead.
class EventSystemBlock {
public:
    // Remembers the state it found, so a block opened and closed inside a longer one finds the
    // system already off and leaves it off; the outer block turns it on again.
    EventSystemBlock() : _wasEnabled(EventSystem::IsEnabled()) { EventSystem::SetEnabled(false); }
    EventSystemBlock(const EventSystemBlock&) = delete;
    EventSystemBlock& operator=(const EventSystemBlock&) = delete;
    ~EventSystemBlock() {
        if (_wasEnabled) {
            EventSystem::SetEnabled(true);
        }
    }

private:
    bool _wasEnabled;
};

/// The tutorial's input blocker over the screen while it lives.
class BlockerOverlay {
public:
    BlockerOverlay() : _blocker(TutorialConfig::ShowTutorial(TutorialConfig::Get()->TutorialInputBlocker)) {}
    BlockerOverlay(const BlockerOverlay&) = delete;
    BlockerOverlay& operator=(const BlockerOverlay&) = delete;
    ~BlockerOverlay() {
        if (_blocker) {
            Destroy(_blocker);
        }
    }

private:
    Handle<SceneObject> _blocker;
};

// The block is a local of the coroutine, so it lasts as long as the frame does. Creating it in
// Wait::Play instead would release it as soon as Play returned, before the wait had begun.
Routine WaitScaledBlocked(float time) {
    EventSystemBlock block;
    co_yield GameActions::Routines::WaitScaled(time);
}

Routine WaitRealBlocked(float time) {
    BlockerOverlay blocker;
    co_yield GameActions::Routines::WaitReal(time);
}

// Takes the condition by value, so the coroutine frame holds its own reference for the whole wait.
// It is asked before the first yield, so a condition that already holds costs no frame.
Routine WaitQuestCondition(Ref<IQuestCondition> condition) {
    while (!QuestConditionChecker::IsMetSafe(condition.Get())) {
        co_yield NextFrame;
    }
}

PlayerProfile* CurrentProfile() {
    return IGetCurrentPlayer::Profile().Get();
}

}

Routine Parallel::Play() const {
    return GameActions::Routines::RunParallel(Actions);
}

Routine Sequence::Play() const {
    return GameActions::Routines::RunSequence(Actions);
}

Routine Empty::Play() const {
    co_return;
}

// The condition is asked once. If it is not met, the step ends without playing Action; it does not
// wait for a change as WaitCondition does.
Routine ByCondition::Play() const {
    if (QuestConditionChecker::IsMetSafe(Condition.Get())) {
        co_yield Action->Play();
    }
}

Routine WaitCondition::Play() const {
    return WaitQuestCondition(Condition);
}

Routine WaitConditionOrRealtime::Play() const {
    // The deadline is on the real clock, so the time scale does not stretch the wait. Started at
    // 100.0 with Time 5, it ends on the first frame at or after 105.0, or sooner if a frame finds
    // the condition met. A missing condition counts as met and ends it at once.
    const double deadline = engine::Time::Real() + Time;
    while (engine::Time::Real() < deadline && !QuestConditionChecker::IsMetSafe(Condition.Get())) {
        co_yield NextFrame;
    }
}

Routine Wait::Play() const {
    if (BlockInput && Time > 0.0f) {
        return WaitScaledBlocked(Time);
    }
    return GameActions::Routines::WaitScaled(Time);
}

Routine WaitRealtime::Play() const {
    if (BlockInput && Time > 0.0f) {
        return WaitRealBlocked(Time);
    }
    return GameActions::Routines::WaitReal(Time);
}

Routine InstantiateObjectAction::Play() const {
    // The locator is asked inside the coroutine body, so the parent is looked up when the step
    // runs, not when Play is called.
    GameActions::Routines::InstantiateUnder(SceneObjectLocator->Locate(true), Object);
    co_return;
}

Routine ShowHideAction::Play() const {
    GameActions::Routines::ShowHide(SceneObjectLocator->Locate(true), Active);
    co_return;
}

Routine RunExecutor::Play() const {
    if (!Battle::Active) {
        Log::Error("Battle not exists");
        co_return;
    }
    co_yield Executor->Activate(New<ExecutorContext>());
}

Routine ForceMarkQuestCompleted::Play() const {
    if (PlayerProfile* profile = CurrentProfile()) {
        profile->Quests().QuestFinish(Tutorial, true);
    }
    co_return;
}

Routine SetOrderBoardTaskTime::Play() const {
    PlayerProfile* profile = CurrentProfile();
    if (!profile) {
        co_return;
    }
    std::vector<OrderBoardComponent::Slot>& slots = profile->OrderBoard().Slots();
    // Only the first slot without a task is changed; when all of them have one, the step does
    // nothing.
    const auto empty =
        std::ranges::find_if(slots, [](const OrderBoardComponent::Slot& slot) { return !slot.HasTask(); });
    if (empty == slots.end()) {
        co_return;
    }
    // This is an absolute time: at timestamp 1000 with RemainTime 30 the slot gets 1030. It is
    // written before the open views refresh, so that they see the new value.
    empty->Timestamp = TimeComponent::Timestamp() + RemainTime;
    for (const Handle<OrderBoardTaskUI>& view : OrderBoardTaskUI::OpenViews()) {
        view->Refresh();
    }
}

Routine SelectEquipTab::Play() const {
    // Tested before the scene is searched, so asking for the tab already selected ends without a
    // yield, and without an error when no EquipTab is present.
    if (Index == EquipTab::SelectedIndex()) {
        co_return;
    }
    const Handle<EquipTab> tab = Scenes::FindComponent<EquipTab>();
    if (!tab) {
        Log::Error("SelectEquipTab: EquipTab not found");
        co_return;
    }
    tab->Select(Index);
    co_yield NextFrame;
}

Routine ScrollToTeleport::Play() const {
    if (PlayerProfile* profile = CurrentProfile()) {
        profile->Teleport().NeedTutorialScroll = true;
    }
    co_return;
}

Routine SetAlternativeModesScroll::Play() const {
    AlternativeModesUI::ScrollPosition = Position;
    co_return;
}

Routine GiveTeleportInitialResources::Play() const {
    PlayerProfile* profile = CurrentProfile();
    if (!profile) {
        co_return;
    }
    const Ref<TeleportConfig>& config = profile->Teleport().Config();
    const int batteries = config->BatteriesForLevel.at(0);
    profile->Resources().CollectRewards(New<ResourceReward>(config->BatteryResource, static_cast<float>(batteries)),
                                        "TeleportTutorial");
    co_return;
}

Routine SetTimeScale::Play() const {
    // The scale outlives the step: nothing here puts the old one back, so restoring it is up to
    // whatever runs later.
    engine::Time::SetScale(TimeScale);
    if (ResetCurrentScaleChanger) {
        TimeController::Instance().ResetTimeScale();
    }
    co_return;
}

}

namespace GameConditions {

// Asks the wrapped condition afresh on each call and stores no result, so a wait that polls it
// sees it change.
bool FromQuest::IsMet() {
    return QuestConditionChecker::IsMetSafe(Condition.Get());
}

bool FromGame::IsMet() const {
    return GameConditionChecker::IsMetSafe(Condition);
}

}

}
