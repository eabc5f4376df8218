#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace game {

class Button;

/// The offer of a revive: its price, and an advert in its place once a battle.
class BattleCompletedReviveUI final : public Component {
public:
    Handle<Label> RevivePrice;
    Handle<Button> ReviveByAdsButton;

private:
    void WhenCreated() override;
};

}
