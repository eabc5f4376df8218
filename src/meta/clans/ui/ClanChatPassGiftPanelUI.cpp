/*
 * Shows a battle pass gift in the chat and lets members other than its sender claim it. PassId in
 * the clan state acts as a mark on the messages' timestamps: gifts stamped above it are open. Init
 * sets the button by that mark, SetPlayerInfo writes the caption, and OnClaim counts the open
 * gifts up to this one and collects them in one call.
 */
#include "meta/clans/ui/ClanChatPassGiftPanelUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/battlepass/BattlePassConfig.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ClanChatPassGiftPanelUI, ClanChatMessagePanelUI) {
    FIELD(ClaimButton);
    FIELD(ClaimText);
    METHOD(OnClaim);
}

std::vector<const BattlePassConfig*> ClanChatPassGiftPanelUI::AllBattlePasses() const {
    // A config of another type gives an empty list, so the caller can loop without a null check.
    const auto* pass = dynamic_cast<const BattlePassConfig*>(&Profile()->Battlepass().Config());
    return pass ? std::vector<const BattlePassConfig*>{pass} : std::vector<const BattlePassConfig*>{};
}

// With passId 100 and upTo 300, pass messages from others stamped 100, 200, 300 and 400 give 2:
// the lower bound is left out, the upper one counts.
int ClanChatPassGiftPanelUI::CountClaimable(const std::vector<game::ClanMessage>& messages, const std::string& readerId,
                                            std::int32_t passId, std::int32_t upTo) {
    int count = 0;
    for (const game::ClanMessage& message : messages) {
        const bool claimable = message.Type == ClanMessageType::Pass && message.Sender != readerId &&
                               message.Timestamp > passId && message.Timestamp <= upTo;
        count += claimable ? 1 : 0;
    }
    return count;
}

void ClanChatPassGiftPanelUI::Init(const game::ClanMessage& message) {
    ClanChatMessagePanelUI::Init(message);
    const bool claimable = !IsOwn() && message.Timestamp > Profile()->Clan().State().PassId;
    ClaimButton->GetSceneObject().SetActive(claimable);
}

void ClanChatPassGiftPanelUI::SetPlayerInfo(const Ref<PublicPlayerInfo>& card) {
    // The base method makes the same check, but its return would not stop the lines below, which
    // read the card's name.
    if (!IsSendersCard(card)) {
        return;
    }
    ClanChatMessagePanelUI::SetPlayerInfo(card);
    std::string caption;
    for (const BattlePassConfig* pass : AllBattlePasses()) {
        // If no pass matches the gift's name, the caption stays empty.
        if (pass->AssetName() == ClanMessage.Gift) {
            caption = Localized(pass->Caption);
        }
    }
    const int gems = Profile()->Clan().Config()->PassBuyGiftGems;
    const char* key = IsOwn() ? "clan_ui.pass_gift_send" : "clan_ui.pass_gift_recieve";
    ClaimText->SetMarkup(false);
    ClaimText->SetText(Localized(key, caption, gems, card->Name));
}

void ClanChatPassGiftPanelUI::OnClaim() {
    ClanComponent& clan = Profile()->Clan();
    // Counted before the claim, because the count starts from the PassId that held until then.
    const int count = CountClaimable(Profile()->Server().Clan().ChatMessages(), Profile()->PlayfabId(),
                                     clan.State().PassId, ClanMessage.Timestamp);
    const Ref<ReceivedRewards> rewards = clan.GetPassReward(ClanMessage.Timestamp, count);
    UI::ShowRewards(rewards.Get(), {}, {}, false, Handle<engine::Transform>(&GetTransform()));
    // Checks the mark again, so the button disappears once PassId has reached this message's
    // stamp.
    Init(ClanMessage);
}

}
