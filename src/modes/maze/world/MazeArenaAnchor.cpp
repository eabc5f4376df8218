/*
 * Makes the marker's id, types and order known to reflection.
 */
#include "modes/maze/world/MazeArenaAnchor.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MazeArenaAnchor, Component) {
    FIELD(Id);
    FIELD(Types);
    FIELD(Order);
}

}
