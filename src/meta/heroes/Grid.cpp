/*
 * Describes the rows of the integer and float grids for reflection.
 */
#include "meta/heroes/Grid.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(GridInt) {
    FIELD(Rows);
}

DESCRIBE(GridFloat) {
    FIELD(Rows);
}

}
