#pragma once

#include "battle/runtime/hud/BattleWidget.h"

#include <vector>

namespace engine {
class Label;
}

namespace game {

/// Steps through the speeds of an archer battle. In any other battle it removes itself.
class BattleTimescaleButton final : public BattleWidget {
public:
    Handle<Label> Text;
    std::vector<float> States;  ///< Time scales; at least one.
    int State = 0;

    void OnTap();
    void CheckContent() const;

private:
    void WhenStarted() override;
    void WhenDestroyed() override;

    void Refresh();
};

}
