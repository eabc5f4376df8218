/*
 * Keeps the row of collected cards and leads each new one into it. Ultimates and rollback
 * level-ups raise the same three events, which end in the same three steps: ReservePlace opens a
 * gap in the row, SendToPlace starts the flight, and Settle swaps the gap for the card.
 * Placeholders links a card to its gap between the first step and the last.
 */
#include "battle/runtime/hud/UltimatesListInBattleUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hero/RollbackLevelUpInBattleUI.h"
#include "battle/runtime/hud/BattleUltimate.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {

DESCRIBE(UltimatesListInBattleUI, Component) {
    FIELD(ItemPlaceholder);
    FIELD(AppearContainer);
}

void UltimatesListInBattleUI::WhenStarted() {
    StartRoutine(BindToHero());
}

Routine UltimatesListInBattleUI::BindToHero() {
    // The widget may start before the battle has a hero, so it looks again every frame and
    // subscribes only once there is one.
    while (!Battle::Active || !Battle::Active->Hero) {
        co_yield NextFrame;
    }
    Ultimate = Battle::Active->Hero->Ultimate;
    Ultimate->OnUltimateRevealStarted.Add(this, &UltimatesListInBattleUI::HandleUltimateRevealStarted);
    Ultimate->OnUltimateRevealed.Add(this, &UltimatesListInBattleUI::HandleUltimateRevealed);
    Ultimate->OnUltimateGetToList.Add(this, &UltimatesListInBattleUI::HandleUltimateGetToList);

    BattleRollbackChainLevelUps& levelUps = *Battle::Active->RollbackChainLevelUps;
    levelUps.OnLevelUpRevealStarted.Add(this, &UltimatesListInBattleUI::ReservePlace);
    levelUps.OnLevelUpRevealed.Add(this, &UltimatesListInBattleUI::SendToPlace);
    levelUps.OnLevelUpGetToList.Add(this, &UltimatesListInBattleUI::HandleLevelUpGetToList);
}

void UltimatesListInBattleUI::HandleUltimateRevealStarted(Component& card) {
    ReservePlace(*card.GetComponent<FlyingCardUI>());
}

void UltimatesListInBattleUI::HandleUltimateRevealed(Component& card) {
    SendToPlace(*card.GetComponent<FlyingCardUI>());
}

void UltimatesListInBattleUI::HandleUltimateGetToList(Component& card) {
    Settle(*card.GetComponent<FlyingCardUI>());
    // Reported only after the card has settled, so that listeners find the row in its final state.
    Ultimate->UltimateEffectFullyCompleted();
}

void UltimatesListInBattleUI::HandleLevelUpGetToList(RollbackLevelUpInBattleUI& card) {
    Settle(card);
    Battle::Active->RollbackChainLevelUps->EffectFullyCompleted();
}

void UltimatesListInBattleUI::ReservePlace(FlyingCardUI& card) {
    const Handle<AnimationPlayer> placeholder = Instantiate(ItemPlaceholder, GetTransform());
    placeholder->PlayAnimation("Reveal");
    Placeholders[card] = placeholder;
    // The target hangs on the placeholder, so the card flies to wherever the row puts that gap,
    // even if the row shifts meanwhile.
    card.MoveToListEffect.FlyTarget->SetParent(placeholder->GetTransform(), Keep::LocalPlacement);
}

void UltimatesListInBattleUI::SendToPlace(FlyingCardUI& card) {
    // World placement is kept, so the card does not jump on screen when it changes its parent just
    // before the flight.
    card.GetTransform().SetParent(AppearContainer, Keep::WorldPlacement);
    card.MoveToList();
}

void UltimatesListInBattleUI::Settle(FlyingCardUI& card) {
    // Two cases are let through: a card for which no place was reserved, and a placeholder that is
    // already destroyed. The entry is removed either way.
    if (const Handle<AnimationPlayer>* placeholder = Placeholders.Find(&card); placeholder && *placeholder) {
        Destroy((*placeholder)->GetSceneObject());
    }
    Placeholders.Remove(&card);
    card.GetTransform().SetParent(GetTransform(), Keep::LocalPlacement);
}

}
