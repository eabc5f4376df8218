#include "meta/menu/MainMenuBattleConfig.h"

#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MainMenuBattleConfig::ArenaReference) {
    FIELD(ArenaName);
}

DESCRIBE(MainMenuBattleConfig::SpawnReference) {
    FIELD(SpawnName);
}

DESCRIBE(MainMenuBattleConfig::SpawnEntry) {
    FIELD(StartLevel);
    FIELD(Spawn);
}

DESCRIBE(MainMenuBattleConfig::Segment) {
    FIELD(FirstLevel);
    FIELD(LastLevel);
    FIELD(ArenaReference);
}

DESCRIBE(MainMenuBattleConfig, Asset) {
    FIELD(Segments);
    FIELD(Spawns);
}

const MainMenuBattleConfig::Segment& MainMenuBattleConfig::GetSegmentFor(int level) const {
    if (Segments.empty()) {
        Throw("The main menu's battle has no segments");
    }
    for (const Segment& segment : Segments) {
        if (segment.Contains(level)) {
            return segment;
        }
    }
    return level < Segments.front().FirstLevel ? Segments.front() : Segments.back();
}

const MainMenuBattleConfig::SpawnReference& MainMenuBattleConfig::GetSpawnFor(int level) const {
    if (Spawns.empty()) {
        Throw("The main menu's battle has no spawns");
    }
    const SpawnEntry* found = &Spawns.front();
    for (const SpawnEntry& entry : Spawns) {
        if (entry.StartLevel < level) {
            found = &entry;
        }
    }
    return found->Spawn;
}

/// A map needs two markers to give the hero a direction.
void MainMenuBattleConfig::CheckContent() const {
    if (Segments.empty() || Spawns.empty()) {
        Throw("The main menu's battle needs a segment and a spawn");
    }
    for (size_t index = 0; index < Segments.size(); ++index) {
        if (Segments[index].LevelsCount() < 2) {
            Throw(Format("Segments[{0}] needs two levels at least", index));
        }
    }
}

}
