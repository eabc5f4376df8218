#pragma once

#include "meta/menu/RefreshableUI.h"

#include <vector>

namespace game {

/// The menu's button of the hero collection: it opens the heroes screen, and its badges show while a hero can be
/// unlocked or ranked up with its copies.
class HeroesButton final : public RefreshableUI {
public:
    std::vector<Handle<SceneObject>> Notifications;
    Handle<SceneObject> HeroesUI;  ///< The screen's template.

    void Refresh() override;
    void Open();
};

}
