#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipmentsConfig.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "meta/rewards/resources/MetaResourcesConfig.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "meta/server_client/services/LeaderboardRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"
#include "presentation/localisation/Localization.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"
#include "support/game/MenuInterface.h"

#include <string>

namespace game {

/// The game's interface over a profile "me", for the leaderboard screens; the server is a peer that never answers.
/// A test places its screen and runs the frames itself.
class LeaderboardFixture : public EngineTest {
protected:
    LeaderboardFixture() {
        Localization::LoadAtOnce();
        Peer.Reply.clear();
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        IGetCurrentPlayer::SetPlayfabId("me");
        Profile =
            New<PlayerProfile>("me", New<ProfileModel>(),
                               ProfileConfigs{New<MetaResourcesConfig>(), Ref<Asset>(Game::Config()->Equipments)});
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
        SpawnMenuInterface();
    }
    ~LeaderboardFixture() override { IGetCurrentPlayer::SetProfile(nullptr); }

    /// A board's entry: that player at that place with that score.
    static LeaderboardRequests::LeaderboardEntry Row(const std::string& id, const std::string& name, int place,
                                                     int score) {
        LeaderboardRequests::LeaderboardEntry entry;
        entry.Info = New<PublicPlayerInfo>();
        entry.Info->PlayfabId = id;
        entry.Info->Name = name;
        entry.Place = place;
        entry.Score = score;
        return entry;
    }

    static bool Shown(const engine::Component& component) { return component.GetSceneObject().IsActiveSelf(); }

    engine::LoopbackListener Peer;
    Ref<PlayerProfile> Profile;
};

}
