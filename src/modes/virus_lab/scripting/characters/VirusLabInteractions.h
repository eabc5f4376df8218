#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"

#include <vector>

namespace game {

class IVirusLabInteractionZone;

/// Of the interactive zones the hero stands in, selects the nearest that has something to do, keeping the selection
/// unless another is nearer by more than SwitchThreshold. Nothing is selected while a cutscene plays.
class VirusLabInteractions : public Object {
public:
    static constexpr float SwitchThreshold = 0.2f;  ///< World units.

    std::vector<Handle<IVirusLabInteractionZone>> Zones;  ///< In the order they were entered.
    Handle<IVirusLabInteractionZone> Selected;

    void Enter(Handle<IVirusLabInteractionZone> zone);
    void Exit(const Handle<IVirusLabInteractionZone>& zone);
    void Select(Handle<IVirusLabInteractionZone> zone);
    void Clear();
    /// Once a frame, after the cutscene player.
    void Tick();

private:
    Handle<IVirusLabInteractionZone> FindNearest(Vector2 heroPosition, float& distance) const;
    bool IsListed(const Handle<IVirusLabInteractionZone>& zone) const;
};

}
