/*
 * Holds the state behind the profiling calls: cached mark names, the current section and the count
 * of pool misses.
 */
#include "core/logging/Prof.h"

#include "engine/format/Text.h"
#include "engine/object/Statics.h"

namespace game {

ON_RESET {
    Prof::Current = {};
    Prof::HasCurrent = false;
    ProfCountersPool::MissAccum = 0;
}

// The mark views the cached string, which stays in place when the map grows.
ProfMark ProfTypedMarkers::Get(const TypeInfo& type) {
    const auto [entry, isNew] = _cache.try_emplace(type.Name());
    if (isNew) {
        entry->second = _prefix + Name(type);
    }
    return {entry->second};
}

std::string ProfTypedMarkers::Name(const TypeInfo& type) {
    const std::vector<std::string> scopes = engine::Text::Split(type.Name(), "::");
    // "game::UnitActions::List" gives "UnitActions.List"; a lone "Unit" stays "Unit".
    return engine::Text::Join(".", std::span(scopes).last(std::min<std::size_t>(scopes.size(), 2)));
}

void Prof::Section(ProfMark mark) {
    Current = mark;
    HasCurrent = true;
}

void Prof::End() {
    HasCurrent = false;
}

void ProfCountersPool::CountMiss() {
    ++MissAccum;
}

int ProfCountersPool::TakeMisses() {
    return std::exchange(MissAccum, 0);
}

}
