#pragma once

#include "meta/menu/RefreshableUI.h"

#include <string>

namespace engine {

class Image;

}

namespace game {

class GrandKickoffUI;

/// The Grand Kickoff's button on the main screen: the running event's icon and a badge while anything waits. It
/// removes itself once the event is over.
class GrandKickoffButton final : public RefreshableUI {
public:
    Handle<game::GrandKickoffUI> GrandKickoffUI;  ///< The window's template.
    Handle<SceneObject> Budge;
    Handle<engine::Image> Icon;
    std::string Type;

    bool CanShow() const;
    void Refresh() override;
    void ShowAchievementsUI();
};

}
