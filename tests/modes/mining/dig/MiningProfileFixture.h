#pragma once

#include "engine/assets/Assets.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ProfileModel.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/MiningGame.h"

#include "support/EngineTest.h"
#include "support/PlayerClock.h"

#include <gtest/gtest.h>

namespace game {

/// A current profile over the shipped mining configuration: a field seven cells wide whose window is 10 rows, 6 of
/// them at and below the level.
class MiningProfileTest : public EngineTest, protected PlayerClock {
protected:
    MiningProfileTest() {
        SetNow(Start);
        Profile->Load();
        IGetCurrentPlayer::SetProfile(Profile);
    }

    MiningComponent& Mining() const { return Profile->Mining(); }
    MiningComponent::Model& Model() const { return Mining().GetModel(); }

    /// Saved chunks from the first playable chunk of the level to its last: everything above the level row open and
    /// empty, then in column 0 the sand cell (0, level), unlocked, over emptyBelow empty cells, and locked sand
    /// everywhere else.
    void StoreShaft(std::int32_t level, std::int32_t emptyBelow) const {
        const MiningHelper helper([this] { return Config.Get(); });
        const std::int32_t height = Config->Field.Height;
        const std::int32_t first = MiningHelper::PositionToChunkNum(helper.LevelToFirstCellPosition(level - height));
        const std::int32_t last = MiningHelper::PositionToChunkNum(helper.LevelToLastCellPosition(level));
        Model().Level = level;
        Model().FirstChunkNum = first;
        Model().Chunks.clear();
        for (std::int32_t chunk = first; chunk <= last; ++chunk) {
            MiningChunkData& data = Model().Chunks.emplace_back();
            for (std::int32_t row = 0; row < 6; ++row) {
                for (std::int32_t x = 0; x < Config->Field.Width; ++x) {
                    data.Cells.push_back(
                        ShaftCell(x, MiningHelper::ChunkNumToPosition(chunk) + row, level, emptyBelow));
                }
            }
        }
    }

    static MiningCellData ShaftCell(std::int32_t x, std::int32_t y, std::int32_t level, std::int32_t emptyBelow) {
        MiningCellData cell;
        if (y < level) {
            cell.IsUnlocked = true;
            return cell;
        }
        cell.Type = MiningCellType::Sand;
        cell.Health = 1;
        if (x == 0 && y == level) {
            cell.IsUnlocked = true;
        }
        if (x == 0 && y > level && y <= level + emptyBelow) {
            cell.Type = MiningCellType::Empty;
            cell.Health = 0;
        }
        return cell;
    }

    Ref<MiningConfig> Config = Assets::Require<MiningConfig>("Mining/MiningConfig");
    Ref<PlayerProfile> Profile = New<PlayerProfile>("Local", New<ProfileModel>(), ProfileConfigs{Config});
};

}
