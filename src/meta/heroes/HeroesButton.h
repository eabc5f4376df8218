#pragma once

#include "meta/menu/RefreshableUI.h"

#include <vector>

namespace game {

/// The menu's button of the hero collection: it opens the gear tab at its heroes page, and its badges show while a
/// hero can be unlocked or ranked up with its copies.
class HeroesButton final : public RefreshableUI {
public:
    std::vector<Handle<SceneObject>> Notifications;
    void Refresh() override;
    /// A locked collection says so on the heroes page and leaves the gear shown.
    void Open();
};

}
