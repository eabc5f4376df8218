#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Text;

/// The player's evolve level, wherever the menu shows it.
class EvolveDisplay final : public RefreshableUI {
public:
    Handle<Text> Label;
    Handle<SceneObject> Holder;  ///< Optional: what frames the level; shown from the first upgrade on.

    void Refresh() override;
};

}
