#pragma once

namespace game {

class ClanChatMessagePanelUI;
class PlayerProfile;
struct ClanMessage;

/// A developer hook for sending oneself a help answer; it is switched off and does nothing.
class CheatSendFakeGiftSelf final {
public:
    static inline bool Enabled = false;

    /// Always false: nothing is sent.
    static bool TrySendFakeHelp(ClanChatMessagePanelUI& panel, PlayerProfile& profile, const ClanMessage& message) {
        return false;
    }
};

}
