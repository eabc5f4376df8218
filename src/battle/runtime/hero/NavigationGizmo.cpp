/*
 * Draws its navigation map, or nothing when it has none.
 */
#include "battle/runtime/hero/NavigationGizmo.h"

#include "battle/runtime/hero/NavigationMap.h"

namespace game {

void NavigationGizmo::Draw(Painter& painter) {
    if (Map) {
        Map->DrawGizmo(painter);
    }
}

}
