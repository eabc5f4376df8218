#pragma once

#include "engine/ui/RecyclingList.h"
#include "meta/clans/ClanMessage.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <vector>

namespace engine {

class TextInput;

}

namespace game {

class Button;
class ClanChatBoostRequestPanelUI;
class ClanChatJoinRequestPanelUI;
class ClanChatMessagePanelUI;
class ClanChatPassGiftPanelUI;
class ClanChatSystemMessagePanelUI;
class ClanIconUI;
class ClanRequests;
class ClanUI;
class Text;

/// The clan chat: one list of every kind of clan message, plain traffic first in time order and the messages that
/// wait for the player at the end; an input line, the send button and the help-request button below.
class ClanChatUI final : public BehaviourWithPlayerProfile, public engine::IListSource {
public:
    /// Seconds that must pass between two help requests of a player.
    static constexpr std::int32_t BoostRequestPause = 86399;

    Handle<game::ClanUI> ClanUI;
    Handle<ClanChatBoostRequestPanelUI> BoostRequestPanelUI;
    Handle<ClanChatBoostRequestPanelUI> MeBoostRequestPanelUI;
    Handle<ClanChatMessagePanelUI> MessagePanelUI;
    Handle<ClanChatMessagePanelUI> MeMessagePanelUI;
    Handle<ClanChatPassGiftPanelUI> PassGiftPanelUI;
    Handle<ClanChatSystemMessagePanelUI> JoinClanPanel;
    Handle<ClanChatSystemMessagePanelUI> LeaveClanPanel;
    Handle<ClanChatSystemMessagePanelUI> SystemMessagePanel;
    Handle<game::ClanChatJoinRequestPanelUI> ClanChatJoinRequestPanelUI;
    Handle<engine::TextInput> Input;
    Handle<game::Button> HelpButton;
    int HelpButtonEnabledSkin = 2;
    int HelpButtonDisabledSkin = 0;
    Handle<Text> ClanName;
    Handle<ClanIconUI> ClanIcon;
    Handle<engine::RecyclingList> Scroller;
    std::vector<ClanMessage> ChatMessages;  ///< The shown copy of the cache, in order.

    ClanRequests& Requests() const;
    void Refresh();
    void SendClanMessage(const std::string& text);
    void SendMessage();
    void RequestBoost();
    void OnInfo();

    /// What the chat's order needs of the current player.
    static ClanMessage::Reader ReaderOf(PlayerProfile& profile);
    /// Seconds since the player's last help request. The server stamps requests in UTC and counts its day in UTC, so
    /// this reads the game's UTC time too: a player's waits are the same in every time zone.
    static std::int32_t SecondsSinceBoostRequest(std::int32_t lastRequest);
    /// Whether a new help request may go out now.
    static bool CanRequestBoost(std::int32_t lastRequest);

    int GetNumberOfCells() override;
    float GetCellViewSize(int dataIndex) override;
    Handle<engine::ListCell> GetCellView(engine::RecyclingList& list, int dataIndex) override;

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;
    void SendBoost();
    float TemplateHeight(const Handle<engine::ListCell>& cell) const;
};

}
