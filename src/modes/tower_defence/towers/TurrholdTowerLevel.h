#pragma once

#include "modes/tower_defence/towers/TurrholdUpgradeType.h"

#include <cstdint>
#include <string>

namespace engine {
class Transform;
}

namespace game {

/// One level of a tower type, in buying order. Only the value of its own kind matters.
class TurrholdTowerLevel final : public virtual Object {
public:
    TurrholdUpgradeType UpgradeType = TurrholdUpgradeType::Damage;
    float Damage = 0.0f;
    float Range = 0.0f;                  ///< World units.
    float Firerate = 0.0f;               ///< Shots a second; the weapon gets its inverse.
    float FreezDuration = 0.0f;          ///< Seconds.
    float BurnDuration = 0.0f;           ///< Seconds.
    std::int32_t Cost = 0;               ///< Event coins.
    Handle<engine::Transform> Template;  ///< The look from this level on, until a higher level sets another. Optional.
    std::int32_t EditorIndex = 0;        ///< Its place as the editor lists it.

    /// The value of its own kind; 0 for a kind outside the enumeration.
    float Value() const;
    /// Whether its kind is one of the enumeration.
    bool HasKnownType() const;
    /// "Ур.{0}  {1} {2}  Cost: {3}", for designers.
    std::string EditorLabel() const;
};

}
