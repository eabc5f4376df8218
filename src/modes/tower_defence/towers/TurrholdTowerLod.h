#pragma once

#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace engine {
class Transform;
}

namespace game {

class TurrholdTowerMaterialSwitch;
class Unit;

/// The level of detail of fighting towers: the batched look far from the hero, the normal look near it, with a band
/// of 2 x Delta around Radius in which nothing switches.
class TurrholdTowerLod final : public virtual Object {
public:
    struct Entry {
        Handle<game::Unit> Unit;
        Handle<TurrholdTowerMaterialSwitch> MaterialSwitch;
        bool IsFastMode = false;  ///< In the batched look.
    };

    std::vector<Entry> Entries;
    Handle<engine::Transform> SrpFastRoot;  ///< Where batched towers are put. Optional.
    float Radius = 5.0f;
    float Delta = 1.0f;
    bool Active = false;

    void Init(Handle<engine::Transform> root, float radius, float delta);
    /// Ignored without a material switch. The entry starts in the normal look.
    void Register(Unit& unit, Handle<TurrholdTowerMaterialSwitch> materialSwitch);
    /// Once the start fade is over: all batched.
    void Begin();
    /// At the end of a fight: all normal, and the entries forgotten.
    void End();
    /// Every frame of a fight, while Active.
    void Update(Vector2 heroPosition);

private:
    void ToFast(Entry& entry);
    void ToNormal(Entry& entry);
};

}
