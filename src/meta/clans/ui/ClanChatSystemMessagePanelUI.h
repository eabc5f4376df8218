#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/clans/ClanMessage.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <string>

namespace game {

class PublicPlayerInfo;
class Text;

/// A line of the clan's own in the chat: who joined or left, a cheater removed, or a message of the server.
class ClanChatSystemMessagePanelUI final : public engine::ListCell, public IGetCurrentPlayer {
public:
    std::string Text;  ///< Text key with {0} for the player's name.
    Handle<game::Text> Message;
    game::ClanMessage ClanMessage;
    float Width = 430;

    void Init(const game::ClanMessage& message);
    void SetPlayerInfo(const Ref<PublicPlayerInfo>& card);
    float GetPreferredHeight(const std::string& text) const;

    /// The key of a line: the cheater kick, the server's own text (empty), or the template's.
    static std::string KeyFor(const game::ClanMessage& message, const std::string& templateKey);
};

}
