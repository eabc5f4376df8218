#pragma once

#include "meta/clans/ui/ClanChatMessagePanelUI.h"

#include <cstdint>

namespace engine {

class Slider;

}

namespace game {

class Button;
class ItemIconUI;

/// A help request in the chat: the reward asked for, how many members have helped, and the button that helps (for
/// others) or claims the reward once the request is full (for the requester).
class ClanChatBoostRequestPanelUI final : public ClanChatMessagePanelUI {
public:
    Handle<ItemIconUI> Boost;
    Handle<engine::Slider> Progress;
    Handle<game::Text> ProgressAmount;
    Handle<game::Button> ClaimButton;

    void Init(const game::ClanMessage& message) override;
    void Claim();

    /// Whether the reader may press the button: the requester once the request is full, others while it is not and
    /// they have not helped.
    static bool CanClaim(const game::ClanMessage& message, const std::string& readerId, std::int32_t helpAmount);
};

}
