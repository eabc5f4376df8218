#pragma once

#include "meta/menu/RefreshableUI.h"

namespace engine {
class SceneObject;
}

namespace game {

class Button;
class Text;

/// The one place where maze coins become hero levels: a press buys as many levels as the coins allow, up to the
/// most a press may buy, and opens the discount pack when there are no coins.
class MazeLevelUpButton final : public RefreshableUI {
public:
    Handle<game::Button> Button;
    Handle<game::Text> CoinsText;  ///< "coins/levels a press buys".
    Handle<game::Text> LevelUpsText;
    Handle<engine::SceneObject> Notificator;  ///< Shown while there are coins.

    void Refresh() override;
    void RefreshTexts();
    void LevelUp();

private:
    void WhenCreated() override;
};

}
