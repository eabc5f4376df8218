/*
 * Shows a help request with its reward, its progress and a button that depends on who reads it.
 * Init fills the common parts through the base class, finds the reward by the message's gift and
 * lets CanClaim decide on the button. Claim sends the message to the server and, on success, runs
 * Init again with the cached message.
 */
#include "meta/clans/ui/ClanChatBoostRequestPanelUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Slider.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/clans/clan/ClanConfig.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(ClanChatBoostRequestPanelUI, ClanChatMessagePanelUI) {
    FIELD(Boost);
    FIELD(Progress);
    FIELD(ProgressAmount);
    FIELD(ClaimButton);
    METHOD(Claim);
}

bool ClanChatBoostRequestPanelUI::CanClaim(const game::ClanMessage& message, const std::string& readerId,
                                           std::int32_t helpAmount) {
    // This check comes first, so a reader listed in Help is refused, even the requester.
    const bool helped = std::find(message.Help.begin(), message.Help.end(), readerId) != message.Help.end();
    if (helped) {
        return false;
    }
    const bool full = message.GiftAmount() >= helpAmount;
    // With 5 helps needed, 4 given let other members press but not the requester; at 5 it is the
    // other way round.
    return message.Sender == readerId ? full : !full;
}

void ClanChatBoostRequestPanelUI::Init(const game::ClanMessage& message) {
    ClanChatMessagePanelUI::Init(message);
    const ClanConfig& config = *Profile()->Clan().Config();
    const ClanConfig::GiftRequest* option = config.FindHelpRequest(message.Gift);
    Boost->GetSceneObject().SetActive(option && option->Reward);
    if (option && option->Reward) {
        Boost->Init(option->Reward);
    }
    const int helped = message.GiftAmount();
    // At least 1, so that a HelpAmount of 0 does not leave the slider an empty range.
    Progress->SetMaxValue(static_cast<float>(std::max(config.HelpAmount, 1)));
    Progress->SetValue(static_cast<float>(helped));
    ProgressAmount->SetText(engine::Format("{0}/{1}", std::min(helped, config.HelpAmount), config.HelpAmount));
    ClaimButton->SetInteractable(CanClaim(message, Profile()->PlayfabId(), config.HelpAmount));
}

void ClanChatBoostRequestPanelUI::Claim() {
    const Handle<ClanChatBoostRequestPanelUI> self(this);
    const std::int32_t timestamp = ClanMessage.Timestamp;
    ClanRequests& requests = Profile()->Server().Clan();
    requests.ClaimHelpMessage(
        {ClanMessage}, Handle<engine::Transform>(&GetTransform()), [self, timestamp](bool success) {
            if (!success || !self) {
                return;
            }
            // ClanMessage is the cell's own copy, so the current state is looked up in the cache
            // by timestamp. If it is no longer there, the cell stays as it was.
            for (const game::ClanMessage& cached : self->Profile()->Server().Clan().ChatMessages()) {
                if (cached.Timestamp == timestamp) {
                    self->Init(cached);
                    return;
                }
            }
        });
}

}
