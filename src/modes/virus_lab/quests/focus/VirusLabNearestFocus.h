#pragma once

#include "engine/math/Vector2.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"

namespace game {

/// Keeps, of the focus targets offered, the one whose camera point is nearest the hero; ties keep the earlier one.
class VirusLabNearestFocus final {
public:
    explicit VirusLabNearestFocus(Vector2 heroPosition);

    void Offer(VirusLabFocusTarget candidate);
    /// Writes the nearest into the target; leaves it as it is when nothing was offered.
    bool TryGetTarget(VirusLabFocusTarget& target) const;

private:
    Vector2 _heroPosition;
    bool _found = false;
    float _nearestDistance = 0;  ///< Squared.
    VirusLabFocusTarget _nearest;
};

}
