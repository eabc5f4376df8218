/*
 * Registers the upgrade kinds by name with the reflection system.
 */
#include "modes/tower_defence/towers/TurrholdUpgradeType.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(TurrholdUpgradeType, Damage, Range, Firerate, FreezDuration, BurnDuration);

}
