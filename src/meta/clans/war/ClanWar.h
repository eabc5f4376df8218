#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class ClanWarCamera;
class ClanWarLosePointUI;
class ClanWarMapView;

/// The root of the clan-war scene: it shows the map view that the war's map names, keeps it in step with every sync,
/// points the camera at the player's hero, and tells the player when another hero took their place.
class ClanWar final : public BehaviourWithPlayerProfile {
public:
    static constexpr const char* ViewsPath = "ClanWar/";

    Handle<ClanWarCamera> Camera;
    Handle<ClanWarLosePointUI> LosePointUI;  ///< The popup's template.
    Handle<ClanWarMapView> Map;              ///< The map view now shown.

    void DoRefresh();
    void RefreshMap();
    /// Syncs without waiting for the answer; the answer refreshes the map.
    void Refesh();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void CreateMap(const std::string& view);
    Handle<Transform> PlayerPointTransform() const;
};

}
