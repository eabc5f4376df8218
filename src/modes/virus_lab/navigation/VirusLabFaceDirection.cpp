/*
 * Registers the names of the facing directions for reflection.
 */
#include "modes/virus_lab/navigation/VirusLabFaceDirection.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(VirusLabFaceDirection, Keep, Hero, Left, Right, Tag);

}
