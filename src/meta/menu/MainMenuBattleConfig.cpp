/*
 * Turns the list of segments into the stretch of levels that the map shows around a given level,
 * and picks the spawn and backgrounds of the menu's battle. A level is matched to its segment
 * first, then to a sub-segment by its distance from the segment's start. That index chooses the
 * rewards and the map, both going round their lists. The lookups rely on the order and the minimum
 * sizes that CheckContent enforces by throwing.
 */
#include "meta/menu/MainMenuBattleConfig.h"

#include "core/random/SystemRandom.h"
#include "engine/format/Format.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(MainMenuBattleConfig::SegmentArenaReference) {
    FIELD(ArenaName);
    FIELD(BackIds).Optional();
    FIELD(FeatureIds).Optional();
}

DESCRIBE(MainMenuBattleConfig::SegmentData::RewardsForLevel) {
    FIELD(Level);
    FIELD(Rewards);
}

DESCRIBE(MainMenuBattleConfig::SegmentData) {
    FIELD(StartLevel);
    FIELD(LevelsCount);
    FIELD(Rewards).Optional();
    FIELD(ArenaIndexOffset).Optional();
    FIELD(Arenas);
}

DESCRIBE(MainMenuBattleConfig::SpawnByLevel) {
    FIELD(StartLevel);
    FIELD(SpawnReference);
}

DESCRIBE(MainMenuBattleConfig, Asset) {
    FIELD(Segments);
    FIELD(Spawns);
}

namespace {

int Modulo(int value, int count) {
    // C++ gives the remainder the sign of the dividend, so the addition brings it back into range:
    // -1 with a count of 3 gives -1, then 2. The count must not be zero.
    return (value % count + count) % count;
}

}

game::ArenaReference MainMenuBattleConfig::SegmentArenaReference::GetArena(int level) const {
    std::string back;
    if (!BackIds.empty()) {
        // Seeding with the level makes the draw repeatable, so a level keeps its background from
        // one visit to the next.
        SystemRandom random(level);
        back = BackIds[random.NextInt(static_cast<int>(BackIds.size()))];
    }
    return game::ArenaReference::Create(ArenaName, back, FeatureIds);
}

int MainMenuBattleConfig::SegmentData::GetSubsegmentIndex(int level) const {
    // Rounds down: with StartLevel 11 and LevelsCount 5, levels 11 to 15 give 0 and level 16 gives
    // 1.
    return static_cast<int>(std::floor(static_cast<float>(level - StartLevel) / static_cast<float>(LevelsCount)));
}

int MainMenuBattleConfig::SegmentData::GetTotalSubsegments(int nextSegmentStartLevel) const {
    // Rounds up, so that a sub-segment cut short by the next segment still counts: from level 1 to
    // a next start of 13, at 5 levels each, 2.4 becomes 3.
    return static_cast<int>(
        std::ceil(static_cast<float>(nextSegmentStartLevel - StartLevel) / static_cast<float>(LevelsCount)));
}

int MainMenuBattleConfig::SegmentIndexFor(int level) const {
    if (Segments.empty()) {
        Throw("The main menu's battle has no segments");
    }
    // The last segment that starts at or below the level wins, which is right only while the list
    // ascends. A level below them all falls to the first segment.
    int found = 0;
    for (int index = 0; index < static_cast<int>(Segments.size()); ++index) {
        if (Segments[index].StartLevel <= level) {
            found = index;
        }
    }
    return found;
}

MainMenuBattleConfig::Segment MainMenuBattleConfig::GetSegmentFor(int level) const {
    const SegmentData& data = Segments[SegmentIndexFor(level)];
    // A level below its segment's start, possible only for the first segment, is moved up to that
    // start, which keeps the index from going negative.
    const int clamped = std::max(data.StartLevel, level);
    const int subsegment = data.GetSubsegmentIndex(clamped);
    Segment segment;
    // With StartLevel 11, LevelsCount 5 and level 18, the index is 1 and the stretch runs from 16
    // to 20. It has its full length even where the next segment starts sooner.
    segment.FirstLevel = data.StartLevel + subsegment * data.LevelsCount;
    segment.LastLevel = segment.FirstLevel + data.LevelsCount - 1;
    segment.LevelsCount = data.LevelsCount;
    for (int each = segment.FirstLevel; each <= segment.LastLevel; ++each) {
        segment.Rewards[each] = nullptr;
    }
    for (const SegmentData::RewardsForLevel& entry : data.Rewards) {
        // The entry's level is a place, so place 5 in the stretch from 16 pays at level 20. Empty
        // lists are passed over because Modulo cannot divide by zero.
        if (entry.Level >= 1 && entry.Level <= data.LevelsCount && !entry.Rewards.empty()) {
            const int count = static_cast<int>(entry.Rewards.size());
            segment.Rewards[segment.FirstLevel + entry.Level - 1] = entry.Rewards[Modulo(subsegment, count)];
        }
    }
    if (!data.Arenas.empty()) {
        const int count = static_cast<int>(data.Arenas.size());
        // The offset shifts where the round of maps begins and may be negative: index 0 with
        // offset -1 and three maps gives map 2.
        segment.ArenaReference = data.Arenas[Modulo(subsegment + data.ArenaIndexOffset, count)].GetArena(clamped);
    }
    return segment;
}

int MainMenuBattleConfig::GetSegmentNumFor(int level) const {
    const int last = SegmentIndexFor(level);
    int number = 0;
    // Earlier segments count in full, then the level adds its index within its own. With segments
    // from 1 and 13, both at 5 levels a sub-segment, level 18 gives 3 + 1 = 4.
    for (int index = 0; index < last; ++index) {
        number += Segments[index].GetTotalSubsegments(Segments[index + 1].StartLevel);
    }
    return number + Segments[last].GetSubsegmentIndex(level);
}

const game::SpawnReference& MainMenuBattleConfig::GetSpawnFor(int level) const {
    if (Spawns.empty()) {
        Throw("The main menu's battle has no spawns");
    }
    const SpawnByLevel* found = &Spawns.front();
    for (const SpawnByLevel& entry : Spawns) {
        // The comparison is strict, unlike that of the segments: an entry with StartLevel 10 first
        // serves level 11. The scan runs to the end, so the last match in list order wins.
        if (entry.StartLevel < level) {
            found = &entry;
        }
    }
    return found->SpawnReference;
}

const std::vector<std::string>& MainMenuBattleConfig::AllBackgrounds() const {
    if (_backgroundsGathered) {
        return _allBackgrounds;
    }
    // The flag, not the list's emptiness, marks the work as done, so a configuration without
    // backgrounds is not searched again.
    _backgroundsGathered = true;
    for (const SegmentData& segment : Segments) {
        for (const SegmentArenaReference& arena : segment.Arenas) {
            for (const std::string& back : arena.BackIds) {
                if (std::find(_allBackgrounds.begin(), _allBackgrounds.end(), back) == _allBackgrounds.end()) {
                    _allBackgrounds.push_back(back);
                }
            }
        }
    }
    return _allBackgrounds;
}

std::string MainMenuBattleConfig::GetRandomBackground() const {
    const std::vector<std::string>& backgrounds = AllBackgrounds();
    if (backgrounds.empty()) {
        return {};
    }
    return backgrounds[SystemRandom().NextInt(static_cast<int>(backgrounds.size()))];
}

/// A map needs two markers to give the hero a direction; the first segment starts the campaign.
void MainMenuBattleConfig::CheckContent() const {
    if (Segments.empty() || Spawns.empty()) {
        Throw("The main menu's battle needs a segment and a spawn");
    }
    if (Segments.front().StartLevel != 1) {
        Throw("The main menu's first segment must start at level 1");
    }
    for (size_t index = 0; index < Segments.size(); ++index) {
        const SegmentData& segment = Segments[index];
        if (segment.LevelsCount < 2) {
            Throw(Format("Segments[{0}] needs two levels at least", index));
        }
        if (segment.Arenas.empty()) {
            Throw(Format("Segments[{0}] needs a map", index));
        }
        // SegmentIndexFor needs this ascent, and it gives each segment but the last at least one
        // sub-segment in GetSegmentNumFor.
        if (index > 0 && segment.StartLevel <= Segments[index - 1].StartLevel) {
            Throw(Format("Segments[{0}] must start after the segment before it", index));
        }
        for (const SegmentArenaReference& arena : segment.Arenas) {
            // The result is dropped: if building the reference throws, it does so during this
            // check and not when a map is shown.
            arena.GetArena(0);
        }
    }
}

}
