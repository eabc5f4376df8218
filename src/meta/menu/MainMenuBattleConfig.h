#pragma once

#include "battle/runtime/arena/GenerateLevelsConfig.h"
#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// The level map of the main screen. Segments group the campaign's levels from their start level on, in sub-segments
/// of a fixed length, each laid out on one of the segment's maps, with rewards for reaching its places; the battle
/// behind the menu takes its enemies from the spawn of the level.
class MainMenuBattleConfig final : public Asset {
public:
    /// A map of a segment, with the backgrounds one of which a level draws.
    struct SegmentArenaReference {
        std::string ArenaName;
        std::vector<std::string> BackIds;  ///< Optional.
        std::vector<std::string> FeatureIds;

        /// The map with a background drawn by the level's seed; none without backgrounds.
        game::ArenaReference GetArena(int level) const;
        const std::vector<std::string>& GetBackgrounds() const { return BackIds; }
    };

    /// Levels from StartLevel on, until the next segment.
    struct SegmentData {
        /// The rewards of a place within a sub-segment, from 1; sub-segment i takes the reward at i, round the list.
        struct RewardsForLevel {
            int Level = 1;
            std::vector<Ref<IReward>> Rewards;
        };

        int StartLevel = 1;
        int LevelsCount = 1;  ///< Levels a sub-segment.
        std::vector<RewardsForLevel> Rewards;
        int ArenaIndexOffset = 0;
        std::vector<SegmentArenaReference> Arenas;

        int GetSubsegmentIndex(int level) const;
        int GetTotalSubsegments(int nextSegmentStartLevel) const;
    };

    /// The enemies of the menu's battle from the level after StartLevel on.
    struct SpawnByLevel {
        int StartLevel = 0;
        game::SpawnReference SpawnReference;
    };

    /// One sub-segment, as the level map shows it.
    struct Segment {
        int FirstLevel = 1;
        int LastLevel = 1;
        int LevelsCount = 1;
        std::map<int, Ref<IReward>> Rewards;  ///< A key for every level; none where nothing is paid.
        game::ArenaReference ArenaReference;

        bool Contains(int level) const { return level >= FirstLevel && level <= LastLevel; }
    };

    std::vector<SegmentData> Segments;  ///< By ascending StartLevel, the first at level 1.
    std::vector<SpawnByLevel> Spawns;

    Segment GetSegmentFor(int level) const;
    /// Sub-segments before the level's, counted over every segment.
    int GetSegmentNumFor(int level) const;
    /// The last entry whose start level lies below the level; the first for a level before them all.
    const game::SpawnReference& GetSpawnFor(int level) const;
    /// Any background of any map, drawn with the shared random source; empty when no map names one.
    std::string GetRandomBackground() const;

    void CheckContent() const;

private:
    int SegmentIndexFor(int level) const;
    const std::vector<std::string>& AllBackgrounds() const;

    mutable std::vector<std::string> _allBackgrounds;  ///< Gathered on first use.
    mutable bool _backgroundsGathered = false;
};

}
