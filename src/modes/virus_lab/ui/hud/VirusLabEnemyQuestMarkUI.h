#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class Unit;
class VirusLabSpawnPoint;

/// The quest mark over an enemy: shown while its spawn point, or a quest item it carries, is marked by a quest.
class VirusLabEnemyQuestMarkUI final : public Component {
public:
    Handle<engine::SceneObject> Holder;

    void SetTo(const Handle<VirusLabSpawnPoint>& point, const Handle<game::Unit>& unit);
    void Refresh();
    bool HasMarkedQuestItem() const;
    void Dispose();

private:
    void WhenDestroyed() override;

    Handle<VirusLabSpawnPoint> Point;
    Handle<game::Unit> Unit;
    bool _subscribed = false;
};

}
