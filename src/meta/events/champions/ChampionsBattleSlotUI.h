#pragma once

#include "meta/events/champions/ChampionsBattleComponent.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class PlayerIconUI;
class Text;

/// One seat of a bracket row: empty until decided, then the contestant's icon, name and charge, with the marks of
/// the player, the current opponent, an elimination and the line to the next row.
class ChampionsBattleSlotUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> EmptyState;
    Handle<SceneObject> FilledState;
    Handle<SceneObject> EliminatedMark;
    Handle<SceneObject> CurrentOpponentMark;
    Handle<SceneObject> PlayerHighlight;
    Handle<SceneObject> AliveBackground;
    Handle<SceneObject> EliminatedBackground;
    Handle<PlayerIconUI> Icon;
    Handle<Text> NameText;
    Handle<Text> ScoreText;
    Handle<SceneObject> Line;

    void SetTo(const ChampionsBattleComponent::SlotInfo& info);
};

}
