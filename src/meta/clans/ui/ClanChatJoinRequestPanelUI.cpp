/*
 * Shows join requests and the notices of joining and leaving in one kind of cell, and answers the
 * requests. Accept and Reject pass on the clan's id and the message's text, so that text must
 * reach them unchanged.
 */
#include "meta/clans/ui/ClanChatJoinRequestPanelUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/Analytics.h"
#include "meta/clans/clan/ClanComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/ClanRequests.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ClanChatJoinRequestPanelUI, ClanChatMessagePanelUI) {
    FIELD(JoinRequestPanel);
    FIELD(Description);
    METHOD(Accept);
    METHOD(Reject);
}

void ClanChatJoinRequestPanelUI::Init(const game::ClanMessage& message) {
    ClanChatMessagePanelUI::Init(message);
    JoinRequestPanel->SetActive(message.Type == ClanMessageType::JoinRequest);
    // The request header is the default, so a type other than Join and Leave gets it too.
    const char* key = "clan_ui.join_request_header";
    if (message.Type == ClanMessageType::Join) {
        key = "clan_ui.joined_header";
    } else if (message.Type == ClanMessageType::Leave) {
        key = "clan_ui.leave_header";
    }
    Description->SetText(Localized(key));
}

void ClanChatJoinRequestPanelUI::Accept() {
    PlayerProfile& profile = *Profile();
    // The callback holds no handle to the cell and fetches the profile anew: the event is still
    // sent if the cell is gone, but not without a profile.
    profile.Server().Clan().AcceptApplication(profile.Clan().Id(), ClanMessage.Message, [](bool success) {
        if (!success || !IGetCurrentPlayer::Profile()) {
            return;
        }
        const ClanInfo& info = IGetCurrentPlayer::Profile()->Clan().Info();
        Analytics::SendEvent("ApproveNewMember",
                             engine::Json::MakeObject({{"Members", info.Members}, {"ClanLevel", info.Level}}));
    });
}

void ClanChatJoinRequestPanelUI::Reject() {
    PlayerProfile& profile = *Profile();
    // The answer is ignored, so a failed call shows nothing here.
    profile.Server().Clan().RemoveApplication(profile.Clan().Id(), ClanMessage.Message, [](bool) {});
}

}
