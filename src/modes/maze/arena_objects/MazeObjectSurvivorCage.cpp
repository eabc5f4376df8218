/*
 * Moves a cage through three states read from the holder's two flags: caged, rescued with loot
 * waiting, and consumed. The first Interact rescues the survivor and later ones go to the loot.
 * After a rescue the loot appears when the balloon is hidden, or at once without a balloon. Load
 * rebuilds the state from the flags.
 */
#include "modes/maze/arena_objects/MazeObjectSurvivorCage.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/arena_objects/MazeSpeechBalloon.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeObjectSurvivorCage, MazeObject) {
    FIELD(CageView);
    FIELD(SurvivorView).Optional();
    FIELD(QuestArrowAnchor).Optional();
    FIELD(Balloon).Optional();
    FIELD(RescuedText);
    FIELD(Loot).Optional();
    FIELD(LootParent).Optional();
}

void MazeObjectSurvivorCage::ApplyVisualState() {
    // A rescue hides the survivor along with the cage, so Rescue has to show it again for the
    // thanks.
    const bool caged = !IsRescued();
    for (const Handle<engine::SceneObject>& view : CageView) {
        if (view) {
            view->SetActive(caged);
        }
    }
    if (SurvivorView) {
        SurvivorView->SetActive(caged);
    }
}

void MazeObjectSurvivorCage::Load() {
    ApplyVisualState();
    // This state also covers a cage left while its balloon was still open: the loot appears
    // without the thanks being repeated.
    if (IsRescued() && !IsConsumed()) {
        SpawnLoot(Loot, LootParent, LootBehaviour, LootView);
        // With no loot to take, nothing would consume the cage later, so it is done now.
        if (!LootBehaviour) {
            Consume();
        }
    }
}

void MazeObjectSurvivorCage::OnGameStarted() {
    StartLoot();
}

Vector3 MazeObjectSurvivorCage::QuestArrowPosition() const {
    return LootOrQuestArrowPosition(QuestArrowAnchor ? QuestArrowAnchor->Position() : OwnPosition());
}

bool MazeObjectSurvivorCage::CanInteract() const {
    return CanInteractWithStash();
}

void MazeObjectSurvivorCage::Interact(Completion onCompleted) {
    if (IsRescued()) {
        InteractThrough(LootBehaviour, std::move(onCompleted));
        return;
    }
    Rescue();
    onCompleted(true);
}

void MazeObjectSurvivorCage::Rescue() {
    // Must come before ApplyVisualState, which reads this flag through IsRescued.
    MarkStashRevealed();
    Maze::Active->OnEntityCollected(MazeCollectEntityType::Survivor);
    ApplyVisualState();
    if (SurvivorView) {
        SurvivorView->SetActive(true);
    }
    if (Balloon) {
        // The callback tests a handle instead of using this, as the cage may be gone when the
        // balloon hides.
        const Handle<MazeObjectSurvivorCage> self(this);
        Balloon->Show(Localized(RescuedText), [self] {
            if (self) {
                self->OnRescuedBalloonHidden();
            }
        });
    } else {
        // Without a balloon nothing would ever hide it: the survivor leaves its loot at once.
        OnRescuedBalloonHidden();
    }
}

void MazeObjectSurvivorCage::OnRescuedBalloonHidden() {
    if (SurvivorView) {
        SurvivorView->SetActive(false);
    }
    SpawnLoot(Loot, LootParent, LootBehaviour, LootView);
    if (LootBehaviour) {
        // OnGameStarted ran before this loot existed, so the loot is started here.
        LootBehaviour->OnGameStarted();
    } else {
        Consume();
    }
}

void MazeObjectSurvivorCage::Consume() {
    TakeLoot();
    ApplyVisualState();
}

}
