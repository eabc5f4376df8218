#pragma once

#include "meta/clans/ui/ClanChatMessagePanelUI.h"

#include <cstdint>
#include <vector>

namespace game {

class BattlePassConfig;
class Button;

/// A member bought a battle pass and gifts the others gems; they collect it here.
class ClanChatPassGiftPanelUI final : public ClanChatMessagePanelUI {
public:
    Handle<game::Button> ClaimButton;
    Handle<game::Text> ClaimText;

    void Init(const game::ClanMessage& message) override;
    void SetPlayerInfo(const Ref<PublicPlayerInfo>& card) override;
    void OnClaim();

    /// The battle pass configurations that a gift may name: the one of the battle pass component.
    std::vector<const BattlePassConfig*> AllBattlePasses() const;
    /// The pass gifts of others that a claim of this one takes: later than the last claimed, up to this one.
    static int CountClaimable(const std::vector<game::ClanMessage>& messages, const std::string& readerId,
                              std::int32_t passId, std::int32_t upTo);
};

}
