/*
 * Runs a quest giver from first appearance to reward. Load restores the look and any reward from
 * the cell's flags, and OnGameStarted then subscribes to maze and input events. Interact picks a
 * step from the quest's state: start it, complete it, or repeat the current objective in a
 * balloon. Completion ends in ApplyQuestCompletedState, which swaps the character for its loot;
 * while a balloon is up, that step waits in BalloonHiddenAction until HideBalloon runs it.
 */
#include "modes/maze/arena_objects/MazeObjectNpc.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "modes/maze/arena_objects/MazeQuestCompletedCinematic.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/camera/MazeInput.h"
#include "modes/maze/conditions/IMazeCondition.h"
#include "modes/maze/conditions/MazeAllCondition.h"
#include "modes/maze/conditions/MazeConditionExtensions.h"
#include "modes/maze/objects/MazeInteractionReceiver.h"
#include "modes/maze/objects/NPCView.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"
#include "modes/maze/quests/MazeQuest.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeObjectNpc, MazeObject) {
    FIELD(QuestConfig).Optional();
    FIELD(CompleteWithoutReturn);
    FIELD(RemoveIfQuestCompletedBeforeTaken);
    FIELD(QuestCompletedCinematic).Optional();
    FIELD(HiddenView).Optional();
    FIELD(AppearCondition).Optional();
    FIELD(StartQuestText);
    FIELD(CompleteQuestText);
    FIELD(Loot).Optional();
    FIELD(LootParent).Optional();
    FIELD(NpcView).Optional();
    FIELD(UIRoot).Optional();
    FIELD(QuestionMarkIcon).Optional();
    FIELD(ExclamationMarkIcon).Optional();
    FIELD(BalloonRoot).Optional();
    FIELD(BalloonText).Optional();
    FIELD(BalloonDismissDelay);
}

MazeObjectNpc::MazeObjectNpc() : AppearCondition(New<MazeAllCondition>()) {}

bool MazeObjectNpc::IsAppeared() const {
    return MazeConditionExtensions::IsMetOrEmpty(AppearCondition);
}

bool MazeObjectNpc::IsQuestStarted() const {
    return QuestConfig && Maze::Active->HasQuest(QuestConfig->Id);
}

bool MazeObjectNpc::IsQuestReadyToComplete() const {
    return QuestConfig && Maze::Active->IsQuestReadyToComplete(QuestConfig->Id);
}

// Three looks come out of two tests: not appeared shows HiddenView, appeared shows the character,
// and appeared but revealed shows neither, which leaves the cell to the loot.
void MazeObjectNpc::ApplyVisualState() {
    const bool appeared = IsAppeared();
    if (HiddenView) {
        HiddenView->SetActive(!appeared);
    }
    if (NpcView) {
        const bool standing = appeared && !IsRevealed();
        if (NpcView->Npc) {
            NpcView->Npc->SetActive(standing);
        }
        if (UIRoot) {
            UIRoot->SetActive(standing);
        }
    }
}

// Both icons give way to the balloon, so this must run whenever BalloonVisible or the quest's
// state changes.
void MazeObjectNpc::RefreshIcons() {
    const bool started = IsQuestStarted();
    if (QuestionMarkIcon) {
        QuestionMarkIcon->SetActive(!BalloonVisible && !started);
    }
    if (ExclamationMarkIcon) {
        ExclamationMarkIcon->SetActive(!BalloonVisible && started && IsQuestReadyToComplete());
    }
}

void MazeObjectNpc::Load() {
    if (NpcView && NpcView->InteractionReceiver) {
        NpcView->InteractionReceiver->SetInteractable(Handle<IMazeInteractable>(this));
    }
    // IsAppearApplied stays false here, so OnWorldChanged can bring the character in later, once
    // its condition holds.
    if (!IsAppeared()) {
        ApplyVisualState();
        return;
    }
    IsAppearApplied = true;
    // This comes before the visuals and the flag checks below because starting the quest may
    // change those flags. The event handlers aren't subscribed yet, so Load itself has to pick up
    // the result.
    CompleteQuestBeforeTakenIfNeeded();
    ApplyVisualState();
    if (IsRevealed() && QuestCompletedCinematic) {
        ShowCinematicEndState();
    }
    if (IsRevealed() && !IsConsumed()) {
        SpawnLootOrConsume();
    }
}

void MazeObjectNpc::ShowCinematicEndState() {
    QuestCompletedCinematic->ShowViews();
    QuestCompletedCinematic->OpenLocks();
}

void MazeObjectNpc::SpawnLootOrConsume() {
    SpawnLoot(Loot, LootParent, LootBehaviour, LootView);
    // With no loot there is nothing to pick up, so the character is consumed at once; otherwise it
    // would stay revealed but never visited.
    if (!LootBehaviour) {
        Consume();
    }
}

void MazeObjectNpc::OnGameStarted() {
    StartLoot();
    HideBalloon();
    RefreshIcons();
    Maze& maze = *Maze::Active;
    maze.OnActiveObjectiveChanged.Add(this, &MazeObjectNpc::RefreshIcons);
    maze.OnQuestCompletedWithoutReturn.Add(this, &MazeObjectNpc::OnQuestCompletedWithoutReturn);
    maze.OnWorldChanged.Add(this, &MazeObjectNpc::OnWorldChanged);
    MazeInput::OnGestureStarted.Add(this, &MazeObjectNpc::DismissBalloonOnTap);
}

void MazeObjectNpc::WhenDestroyed() {
    // The maze may already be gone at this point, but the MazeInput subscription doesn't belong to
    // it and must be released either way.
    if (Maze::Active) {
        Maze::Active->OnActiveObjectiveChanged.Remove(this, &MazeObjectNpc::RefreshIcons);
        Maze::Active->OnQuestCompletedWithoutReturn.Remove(this, &MazeObjectNpc::OnQuestCompletedWithoutReturn);
        Maze::Active->OnWorldChanged.Remove(this, &MazeObjectNpc::OnWorldChanged);
    }
    MazeInput::OnGestureStarted.Remove(this, &MazeObjectNpc::DismissBalloonOnTap);
    MazeLootHolder::WhenDestroyed();
}

Vector3 MazeObjectNpc::QuestArrowPosition() const {
    return LootOrQuestArrowPosition(NpcView ? NpcView->QuestArrowPosition() : OwnPosition());
}

bool MazeObjectNpc::CanInteract() const {
    if (!IsAppeared()) {
        return false;
    }
    return CanInteractWithStash();
}

void MazeObjectNpc::Interact(Completion onCompleted) {
    if (IsRevealed()) {
        InteractThrough(LootBehaviour, std::move(onCompleted));
        return;
    }
    if (!QuestConfig) {
        onCompleted(false);
        return;
    }
    if (!IsQuestStarted()) {
        StartRoutine(DoStartQuestCinematic(std::move(onCompleted)));
        return;
    }
    if (IsQuestReadyToComplete()) {
        StartRoutine(DoCompleteQuestCinematic(std::move(onCompleted)));
        return;
    }
    const Ref<MazeQuest>* quest = Maze::Active->QuestsById.Find(QuestConfig->Id);
    if (quest && (*quest)->ActiveObjective) {
        ShowBalloon((*quest)->ActiveObjective->GetText());
    }
    onCompleted(false);
}

void MazeObjectNpc::Appear() {
    IsAppearApplied = true;
    ApplyVisualState();
    RefreshIcons();
}

void MazeObjectNpc::Consume() {
    TakeLoot();
    ApplyVisualState();
}

void MazeObjectNpc::ShowBalloon(const std::string& text) {
    // BalloonVisible is never set when either part is missing, and the completion code relies on
    // that to skip the wait.
    if (!BalloonRoot || !BalloonText) {
        return;
    }
    BalloonText->SetText(text);
    BalloonRoot->SetActive(true);
    BalloonVisible = true;
    BalloonShownTime = Time::Now();
    RefreshIcons();
}

void MazeObjectNpc::HideBalloon() {
    if (BalloonRoot) {
        BalloonRoot->SetActive(false);
    }
    BalloonVisible = false;
    RefreshIcons();
    // The action is taken out before it runs, so it fires once even if it leads back into
    // HideBalloon.
    const std::function<void()> action = std::exchange(BalloonHiddenAction, nullptr);
    if (action) {
        action();
    }
}

Routine MazeObjectNpc::BeginCinematic() {
    co_yield Maze::Active->Camera->FocusOnDialogRoutine(OwnPosition());
}

Routine MazeObjectNpc::DoStartQuestCinematic(Completion onCompleted) {
    co_yield BeginCinematic();
    // The balloon goes up before the quest starts, so a quest that completes at once without a
    // return finds it visible and holds its reward until the text is dismissed.
    ShowBalloon(Localized(StartQuestText));
    Maze::Active->StartQuest(QuestConfig->Id, Maze::Component().ArenaIndex(), CellPosition(), CompleteWithoutReturn);
    onCompleted(true);
}

Routine MazeObjectNpc::DoCompleteQuestCinematic(Completion onCompleted) {
    co_yield BeginCinematic();
    Maze::Active->CompleteQuest(QuestConfig->Id);
    // The flag is set before the balloon shows, so if the maze is left with the text still open,
    // the next Load finds the stash revealed and places the loot.
    MarkStashRevealed();
    ShowBalloon(Localized(CompleteQuestText));
    if (BalloonVisible) {
        BalloonHiddenAction = CompletedStateAction();
    } else {
        // Without a balloon nothing would ever hide it: the character leaves its reward at once.
        ApplyQuestCompletedState();
    }
    onCompleted(true);
}

std::function<void()> MazeObjectNpc::CompletedStateAction() {
    // The action holds a handle and tests it when run, instead of assuming the character is still
    // there.
    const Handle<MazeObjectNpc> self(this);
    return [self] {
        if (self) {
            self->OnCompleteQuestBalloonHidden();
        }
    };
}

void MazeObjectNpc::OnCompleteQuestBalloonHidden() {
    ApplyQuestCompletedState();
}

void MazeObjectNpc::ApplyQuestCompletedState() {
    ApplyVisualState();
    if (QuestCompletedCinematic) {
        QuestCompletedCinematic->StartRoutine(QuestCompletedCinematic->PlayImpl());
    }
    SpawnLoot(Loot, LootParent, LootBehaviour, LootView);
    // OnGameStarted has already passed for this character, so loot spawned here has to be started
    // by hand.
    if (LootBehaviour) {
        LootBehaviour->OnGameStarted();
    } else {
        Consume();
    }
}

void MazeObjectNpc::DismissBalloonOnTap() {
    // With the default delay of 1.0, a balloon shown at 10.0 ignores a tap at 10.6 and closes on
    // one at 11.0, so a quick tap doesn't skip the text.
    if (BalloonVisible && Time::Now() - BalloonShownTime >= BalloonDismissDelay) {
        HideBalloon();
    }
}

void MazeObjectNpc::OnQuestCompletedWithoutReturn(std::int32_t questId) {
    if (!QuestConfig || questId != QuestConfig->Id) {
        return;
    }
    if (!BalloonVisible) {
        HideBalloon();
        ApplyQuestCompletedState();
        return;
    }
    BalloonHiddenAction = CompletedStateAction();
}

void MazeObjectNpc::OnWorldChanged() {
    if (!IsAppeared()) {
        return;
    }
    // The look is applied on the first change that meets the condition, while the quest check
    // below runs on each one.
    if (!IsAppearApplied) {
        IsAppearApplied = true;
        ApplyVisualState();
        RefreshIcons();
    }
    CompleteQuestBeforeTakenIfNeeded();
}

void MazeObjectNpc::CompleteQuestBeforeTakenIfNeeded() {
    if (!QuestConfig || !RemoveIfQuestCompletedBeforeTaken || IsQuestStarted() || IsRevealed() || IsConsumed()) {
        return;
    }
    if (!Maze::Active->IsQuestCompletedBeforeTaken(*QuestConfig)) {
        return;
    }
    // The last argument is true whatever CompleteWithoutReturn says: the work is already done, so
    // the hero needn't come back to the character.
    Maze::Active->StartQuest(QuestConfig->Id, Maze::Component().ArenaIndex(), CellPosition(), true);
}

}
