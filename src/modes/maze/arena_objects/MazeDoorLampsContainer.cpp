/*
 * Lights the first lamps of a row from either end, keeping the count so that a change of direction
 * can redraw it.
 */
#include "modes/maze/arena_objects/MazeDoorLampsContainer.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/arena_objects/MazeDoorLamp.h"

namespace game {

DESCRIBE(MazeDoorLampsContainer, Component) {
    FIELD(Lamps);
    FIELD(InverseOrder);
}

void MazeDoorLampsContainer::SetActiveLamps(int count) {
    ActiveCount = count;
    const int lampCount = static_cast<int>(Lamps.size());
    for (int i = 0; i < lampCount; i++) {
        // Inverse with 4 lamps and count 1: lamp 3 gets rank 0 and lights, lamp 0 gets rank 3 and
        // stays dark.
        const int rank = InverseOrder ? lampCount - 1 - i : i;
        if (Lamps[i]) {
            Lamps[i]->SetActive(rank < count);
        }
    }
}

void MazeDoorLampsContainer::SetInverseOrder(bool inverse) {
    InverseOrder = inverse;
    SetActiveLamps(ActiveCount);
}

}
