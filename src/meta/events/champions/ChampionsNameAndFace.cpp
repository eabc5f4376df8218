/*
 * Fills a name label and a face icon. ShowPlayer looks up the short info for the profile's own id
 * and passes it to Show, which treats each view on its own.
 */
#include "meta/events/champions/ChampionsNameAndFace.h"

#include "meta/avatars/PlayerIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Text.h"

namespace game {

void ChampionsNameAndFace::Show(const Handle<Text>& name, const Handle<PlayerIconUI>& face, const std::string& text,
                                std::int32_t avatar) {
    if (name) {
        // Switched off before the text goes in, so tags inside a player's name are not read as
        // markup.
        name->SetMarkup(false);
        name->SetText(text);
    }
    if (face) {
        face->SetIcon(avatar);
    }
}

void ChampionsNameAndFace::ShowPlayer(PlayerProfile& profile, const Handle<Text>& name,
                                      const Handle<PlayerIconUI>& face) {
    const Ref<PublicPlayerInfo> player = profile.Server().Players().GetShortPlayerInfo(profile.PlayfabId());
    // Without info both views are still written, with an empty name and avatar 0, so older content
    // does not stay.
    Show(name, face, player ? player->Name : std::string(), player ? player->Avatar : 0);
}

}
