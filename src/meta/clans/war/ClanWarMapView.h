#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class ClanWarMapViewBoss;
class ClanWarMapViewObject;
class ClanWarMapViewPoint;

/// One war map as the scene shows it. Object index n is the n-th of Objects followed by Bosses, in the order of the
/// map configuration, whose bosses come last.
class ClanWarMapView final : public engine::Component {
public:
    Handle<engine::Collider> Bounds;  ///< Encloses the map; the camera stays inside it.
    std::vector<Handle<ClanWarMapViewObject>> Objects;
    std::vector<Handle<ClanWarMapViewBoss>> Bosses;
    std::vector<Handle<ClanWarMapViewPoint>> EndlessZombies;

    /// The view of an object index; none beyond the views.
    Handle<ClanWarMapViewObject> ObjectAt(int index) const;
    /// Every object and boss view in index order.
    std::vector<Handle<ClanWarMapViewObject>> AllObjects() const;
    /// Collects the object and boss views below it, bosses apart.
    void Validate();
};

}
