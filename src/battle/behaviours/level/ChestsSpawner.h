#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class WayPoints;

/// Scatters chests over way points when it starts, at most one on each.
class ChestsSpawner final : public Component {
public:
    /// A number of chests of one sort.
    class IChestType : public virtual Object {
    public:
        int Count = 0;

        /// Asked once for each chest.
        virtual Handle<SceneObject> GetChestTemplate() const = 0;
    };

    /// Copies of one template.
    class SpecificChest final : public IChestType {
    public:
        Handle<SceneObject> ChestTemplate;

        Handle<SceneObject> GetChestTemplate() const override { return ChestTemplate; }
    };

    /// Each drawn from a list.
    class RandomChest final : public IChestType {
    public:
        std::vector<Handle<SceneObject>> ChestTemplates;

        Handle<SceneObject> GetChestTemplate() const override;
    };

    Handle<game::WayPoints> WayPoints;  ///< Their local positions are taken as places in the world.
    std::vector<Ref<IChestType>> Chests;

private:
    void WhenStarted() override;
};

}
