#pragma once

#include "engine/math/Vector2.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <vector>

namespace game {

class ClanInfoPanelUI;
class ClanWarMap;
class ClanWarMapConfig;
class ClanWarMapViewPoint;
class Text;

/// A building of the war map: who holds it, what holding it earns an hour, and its places, laid out by how many the
/// server gives it.
class ClanWarMapViewObject : public BehaviourWithPlayerProfile {
public:
    /// Where the places stand for one number of places; the layouts are listed for 2, 3, ... places.
    struct PointsPositions {
        std::vector<Vector2> Positions;
    };

    Handle<ClanInfoPanelUI> ClanInfoPanelUI;  ///< Optional.
    std::vector<Handle<Text>> PointsForCaptureTexts;
    Handle<SceneObject> CapturedPanel;          ///< Optional.
    Handle<SceneObject> CapturedOpponentPanel;  ///< Optional.
    Handle<SceneObject> NotCapturedPanel;       ///< Optional.
    std::vector<PointsPositions> Positions;
    std::vector<Handle<ClanWarMapViewPoint>> Points;  ///< Found among the children on first use.

    virtual void Init(std::int32_t objectId, ClanWarMap& map, const ClanWarMapConfig& config);

private:
    void ShowHolder(ClanWarMap& map, std::int32_t objectId);
    void ShowClanPanel(bool shown);
};

}
