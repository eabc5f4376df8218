/*
 * Fills a rank card for any player, taking names and icons from the own profile's statistics
 * component, which can answer for any rank. Only the rank number depends on whose card it is.
 */
#include "meta/statistics/screens/PlayerRankUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "meta/statistics/StatisticsComponent.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(PlayerRankUI, BehaviourWithPlayerProfile) {
    FIELD(Icon);
    FIELD(Caption);
    FIELD(ProgressText).Optional();
    FIELD(Progress).Optional();
    FIELD(MePanel).Optional();
}

// Needs a player profile even for another player's card, since the id comparison and the rank's
// name and icon come from it.
void PlayerRankUI::Init(const PublicPlayerInfo& info) {
    const StatisticsComponent& statistics = Profile().Statistics();
    const bool own = info.PlayfabId == Profile().PlayfabId();
    // The own rank is read live from the component, so a rank just claimed shows even if the given
    // info still holds the earlier one.
    const int rank = own ? statistics.Rank() : info.Rank;
    Caption->SetText(statistics.GetRankName(rank));
    Icon->SetSprite(statistics.GetRankIcon(rank));
    if (own && Progress) {
        Progress->SetValueWithoutNotify(statistics.RankProgress());
    }
    if (own && ProgressText) {
        ProgressText->SetText(statistics.RankProgressText());
    }
    // Another player's card shows the rank alone.
    if (Progress) {
        // Set both ways rather than only hidden, so that one card can be filled again for a
        // different player.
        Progress->GetSceneObject().SetActive(own);
    }
    if (ProgressText) {
        ProgressText->GetSceneObject().SetActive(own);
    }
    if (MePanel) {
        MePanel->SetActive(own);
    }
}

}
