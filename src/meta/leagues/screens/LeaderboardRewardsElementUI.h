#pragma once

#include "engine/scene/Component.h"
#include "meta/rewards/IReward.h"

#include <string>

namespace game {

class ItemListUI;
class Text;

/// One place range of a league's reward table, lit where the player stands.
class LeaderboardRewardsElementUI final : public Component {
public:
    Handle<SceneObject> Selected;
    Handle<game::Text> Place;
    Handle<ItemListUI> Rewards;

    void Show(const std::string& placeText, bool selected, const RewardList& rewards);
};

}
