#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class PlayerIconUI;
class PlayerInfoUI;
class Text;

/// The own avatar and name wherever a screen places them; a tap opens the own card.
class PlayerAvatarUI final : public RefreshableUI {
public:
    Handle<PlayerIconUI> Icon;
    Handle<Text> Name;
    Handle<PlayerInfoUI> PlayerInfo;  ///< The card popup it opens.

    void Refresh() override;
    void OnClick();
};

}
