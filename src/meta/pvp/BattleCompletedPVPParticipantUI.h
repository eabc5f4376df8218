#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

class PlayerIconUI;
class Text;

/// One side of an arena result: who, the points before the battle, and how the battle moved them, counted up.
class BattleCompletedPVPParticipantUI final : public Component {
public:
    Handle<PlayerIconUI> Icon;
    Handle<Text> Name;
    Handle<Text> Score;
    Handle<Text> Change;
    float CountTime = 1.0f;  ///< Seconds over which the score moves to its new value.

    void Init(const std::string& name, int avatar, int score, int change);

private:
    void EachFrame() override;
    void ShowScore(int score);

    int _from = 0;
    int _change = 0;
    float _elapsed = 0.0f;
    bool _counting = false;
};

}
