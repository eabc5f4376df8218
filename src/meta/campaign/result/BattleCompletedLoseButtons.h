#pragma once

#include "engine/scene/Component.h"

namespace game {

class BattleCompletedUI;
class BattleLoseHintsConfig;
class IconWithTextUI;

/// The row of hints on the defeat screen: one button for each hint drawn, made from a template button beside them.
class BattleCompletedLoseButtons final : public Component {
public:
    Handle<game::BattleCompletedUI> BattleCompletedUI;
    Ref<BattleLoseHintsConfig> Hints;
    Handle<IconWithTextUI> ButtonRef;

private:
    void WhenCreated() override;
};

}
