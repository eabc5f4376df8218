#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class Text;

/// The idle chest's button on the main screen: how full the chest is, its level and its badge.
class AfkChestButtonUI final : public RefreshableUI {
public:
    Handle<SceneObject> Notification;  ///< Optional.
    Handle<Text> LevelText;            ///< Optional.
    Handle<SceneObject> EmptyContainer;
    Handle<SceneObject> PartiallyContainer;
    Handle<SceneObject> FullContainer;

    void Refresh() override;
    /// Opens the chest window.
    void Open();

private:
    void WhenStarted() override { Refresh(); }
};

}
