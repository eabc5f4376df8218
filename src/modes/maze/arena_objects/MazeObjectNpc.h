#pragma once

#include "modes/maze/arena_objects/MazeLootHolder.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

class IMazeCondition;
class MazeQuestCompletedCinematic;
class MazeQuestConfig;
class NPCView;

/// A character who gives a quest: it may wait hidden until a condition holds, offers its quest with a question mark,
/// tells the current objective while it runs, takes it back with an exclamation mark, and leaves its reward on its
/// cell. Only "revealed" (quest completed) and "consumed" (reward taken) are saved, as flags of its cell.
class MazeObjectNpc final : public MazeLootHolder {
public:
    Ref<MazeQuestConfig> QuestConfig;  ///< Optional.
    bool CompleteWithoutReturn = false;
    bool RemoveIfQuestCompletedBeforeTaken = false;
    Handle<MazeQuestCompletedCinematic> QuestCompletedCinematic;  ///< Optional.
    Handle<engine::SceneObject> HiddenView;                       ///< Optional.
    Ref<IMazeCondition> AppearCondition;                          ///< Holds when empty.
    std::string StartQuestText;                                   ///< Text key.
    std::string CompleteQuestText;                                ///< Text key.
    Ref<MazeBehaviourSpawner> Loot;                               ///< Optional.
    Handle<engine::Transform> LootParent;                         ///< Optional.
    Handle<NPCView> NpcView;                                      ///< Optional.
    Handle<engine::SceneObject> UIRoot;                           ///< Optional.
    Handle<engine::SceneObject> QuestionMarkIcon;                 ///< Optional.
    Handle<engine::SceneObject> ExclamationMarkIcon;              ///< Optional.
    Handle<engine::SceneObject> BalloonRoot;                      ///< Optional.
    Handle<engine::Label> BalloonText;                            ///< Optional.
    float BalloonDismissDelay = 1.0f;                             ///< Seconds of game time.

    bool IsAppearApplied = false;
    float BalloonShownTime = 0.0f;
    bool BalloonVisible = false;
    std::function<void()> BalloonHiddenAction;

    MazeObjectNpc();

    bool IsAppeared() const;
    bool IsQuestStarted() const;
    bool IsRevealed() const { return IsStashRevealed(); }
    bool IsConsumed() const { return IsCellVisited(); }
    bool IsQuestReadyToComplete() const;

    void Load() override;
    void OnGameStarted() override;
    Vector3 QuestArrowPosition() const override;
    void Consume() override;
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;

    void Appear();
    void ShowBalloon(const std::string& text);
    void HideBalloon();

private:
    void WhenDestroyed() override;
    void ApplyVisualState();
    void RefreshIcons();
    void ShowCinematicEndState();
    void SpawnLootOrConsume();
    void OnQuestCompletedWithoutReturn(std::int32_t questId);
    void OnWorldChanged();
    void DismissBalloonOnTap();
    void CompleteQuestBeforeTakenIfNeeded();
    void OnCompleteQuestBalloonHidden();
    std::function<void()> CompletedStateAction();
    void ApplyQuestCompletedState();
    Routine BeginCinematic();
    Routine DoStartQuestCinematic(Completion onCompleted);
    Routine DoCompleteQuestCinematic(Completion onCompleted);
};

}
