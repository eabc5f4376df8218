/*
 * Picks the one value of a tower level that its kind makes relevant, and builds the line designers
 * see for it.
 */
#include "modes/tower_defence/towers/TurrholdTowerLevel.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(TurrholdTowerLevel) {
    FIELD(UpgradeType);
    FIELD(Damage);
    FIELD(Range);
    FIELD(Firerate);
    FIELD(FreezDuration);
    FIELD(BurnDuration);
    FIELD(Cost);
    FIELD(Template).Optional();
    FIELD(EditorIndex);
}

// A range check on the number, so Damage must stay the first kind and BurnDuration the last, with
// no gaps between them. A kind added outside these ends would count as unknown.
bool TurrholdTowerLevel::HasKnownType() const {
    const auto kind = static_cast<std::int32_t>(UpgradeType);
    return kind >= static_cast<std::int32_t>(TurrholdUpgradeType::Damage) &&
           kind <= static_cast<std::int32_t>(TurrholdUpgradeType::BurnDuration);
}

float TurrholdTowerLevel::Value() const {
    switch (UpgradeType) {
    case TurrholdUpgradeType::Damage:
        return Damage;
    case TurrholdUpgradeType::Range:
        return Range;
    case TurrholdUpgradeType::Firerate:
        return Firerate;
    case TurrholdUpgradeType::FreezDuration:
        return FreezDuration;
    case TurrholdUpgradeType::BurnDuration:
        return BurnDuration;
    }
    // Reached only by a number that is no kind of the enumeration.
    return 0.0f;
}

std::string TurrholdTowerLevel::EditorLabel() const {
    // An unknown kind leaves the value blank, so it does not read as a real 0. The index counts
    // from 0 and is shown from 1: index 2 reads as level 3.
    const std::string value = HasKnownType() ? Format("{0:0.#}", Value()) : std::string();
    return Format("Ур.{0}  {1} {2}  Cost: {3}", EditorIndex + 1, UpgradeType, value, Cost);
}

}
