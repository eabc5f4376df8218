#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/clans/ClanMessage.h"
#include "meta/profile/IGetCurrentPlayer.h"

#include <string>

namespace engine {

class Image;

}

namespace game {

class ClanChatPanelContextMenuUI;
class PlayerIconUI;
class PublicPlayerInfo;
class Text;

/// A chat cell of a member's message: the sender's name, level, avatar and rank, the text and its age. Its kinds of
/// help requests, join requests and pass gifts derive from it. A tap on the text opens the message's menu.
class ClanChatMessagePanelUI : public engine::ListCell, public IGetCurrentPlayer {
public:
    Handle<game::Text> Name;                         ///< Optional.
    Handle<game::Text> Level;                        ///< Optional.
    Handle<game::Text> Time;                         ///< Optional.
    Handle<game::Text> Message;                      ///< Optional.
    Handle<PlayerIconUI> Icon;                       ///< Optional.
    Handle<engine::Image> StatusIcon;                ///< Optional.
    float Width = 430;                               ///< Of the text, for its height.
    Handle<ClanChatPanelContextMenuUI> ContextMenu;  ///< Optional: the menu template.
    game::ClanMessage ClanMessage;

    /// The message menu opened last, shared by every cell.
    static inline Handle<ClanChatPanelContextMenuUI> ActiveContextMenu;

    virtual void Init(const game::ClanMessage& message);
    /// Ignores the card of another player than the sender.
    virtual void SetPlayerInfo(const Ref<PublicPlayerInfo>& card);
    /// The height that the text element needs for the text at the cell's width; 0 without one.
    float GetPreferredHeight(const std::string& text) const;

    void ShowContextMenu();
    void ShowPlayerInfo();

protected:
    bool IsOwn() const;
    bool IsSendersCard(const Ref<PublicPlayerInfo>& card) const;
    /// Applies the cached card of the sender and asks for a fresh one.
    void RequestSenderCard();
};

}
