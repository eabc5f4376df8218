/*
 * Keeps countdowns by name and lowers them all on each update; nothing is signalled at zero, so
 * whoever set a timer has to read it.
 */
#include "battle/behaviours/components/UnitTimers.h"

namespace game {

void UnitTimers::SetTimer(std::string_view id, float time) {
    if (float* known = _times.Find(id)) {
        *known = time;
    } else {
        _times[std::string(id)] = time;
    }
}

float UnitTimers::GetTimer(std::string_view id) const {
    const float* time = _times.Find(id);
    return time ? *time : 0.0f;
}

void UnitTimers::Update(float time) {
    for (auto& [id, left] : _times) {
        left -= time;
    }
}

}
