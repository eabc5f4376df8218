#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

/// The markets button of the main menu: gone while the markets are locked; it opens the markets popup.
class MarketsUIButton final : public RefreshableUI {
public:
    Handle<SceneObject> Budge;  ///< Optional: the badge, which never shows.

    void OnShow();
    void Refresh() override;

private:
    void WhenCreated() override;
};

}
