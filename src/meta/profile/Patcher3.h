#pragma once

#include "meta/profile/ISavePatcher.h"

namespace game {

/// To save version 3: the preferences gain the mark that the gacha's gold safe already gave its first rewards.
class Patcher3 final : public ISavePatcher {
public:
    static constexpr const char* GoldSafeKey = "ChestFirstRewards_GachaGoldSafe";

    void Patch(engine::Json& record) const override;
};

}
