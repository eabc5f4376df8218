#pragma once

#include "meta/clans/ui/ClanChatMessagePanelUI.h"

namespace game {

/// A player's request to join the clan, which the leader and officers accept or decline.
class ClanChatJoinRequestPanelUI final : public ClanChatMessagePanelUI {
public:
    Handle<SceneObject> JoinRequestPanel;  ///< The accept and decline buttons.
    Handle<game::Text> Description;

    void Init(const game::ClanMessage& message) override;
    void Accept();
    void Reject();
};

}
