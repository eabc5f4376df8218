#pragma once

#include "battle/runtime/hud/BattleWidget.h"
#include "engine/object/OrderedMap.h"

namespace game {

class AnimationPlayer;
class BattleUltimate;
class FlyingCardUI;
class RollbackLevelUpInBattleUI;

/// The row of collected ultimates and rollback level-ups. It makes room for a card while that is being revealed.
class UltimatesListInBattleUI final : public BattleWidget {
public:
    Handle<AnimationPlayer> ItemPlaceholder;  ///< A template with an animation "Reveal".
    Handle<Transform> AppearContainer;        ///< The parent of the cards in flight.
    OrderedMap<Handle<FlyingCardUI>, Handle<AnimationPlayer>> Placeholders;
    Handle<BattleUltimate> Ultimate;

private:
    void WhenStarted() override;

    Routine BindToHero();
    void HandleUltimateRevealStarted(Component& card);
    void HandleUltimateRevealed(Component& card);
    void HandleUltimateGetToList(Component& card);
    void HandleLevelUpGetToList(RollbackLevelUpInBattleUI& card);

    void ReservePlace(FlyingCardUI& card);
    void SendToPlace(FlyingCardUI& card);
    void Settle(FlyingCardUI& card);
};

}
