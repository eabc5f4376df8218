#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ItemListUI;
class Text;

/// One place range of an arena reward table, lit when the player stands in it.
class PvpRewardsElementUI final : public BehaviourWithPlayerProfile {
public:
    Handle<SceneObject> Selected;
    Handle<Text> Place;
    Handle<ItemListUI> Rewards;

    void Init(int index, int arena, bool daily);
};

}
