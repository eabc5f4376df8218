#include "meta/pvp/PvpConfig.h"

#include "core/random/IRandom.h"
#include "engine/assets/Assets.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

#include <cmath>
#include <limits>

namespace game {

DESCRIBE(PvpConfig::HeroStats) {
    FIELD(Health);
    FIELD(Defence);
    FIELD(Attack);
}

DESCRIBE(PvpConfig::PowerToStats) {
    FIELD(Power);
    FIELD(Rarity);
    FIELD(PetRarity);
    FIELD(HeroRarity);
    FIELD(Level);
    FIELD(LevelRandom);
    FIELD(Evolve);
    FIELD(EvolveRandom);
    FIELD(Likes);
    FIELD(LikesRandom);
    FIELD(Hero);
    FIELD(HeroStatsRandom);
}

DESCRIBE(PvpConfig::BotsConfig::IConvertion) {}

DESCRIBE(PvpConfig::BotsConfig::Multiply, PvpConfig::BotsConfig::IConvertion) {
    FIELD(Value);
    FIELD(Random);
}

DESCRIBE(PvpConfig::BotsConfig::StatisticsConvertions) {
    FIELD(Zombie);
    FIELD(TaskCompleted);
    FIELD(EvilLand);
    FIELD(MiningLevel);
}

DESCRIBE(PvpConfig::BotsConfig) {
    FIELD(Statistics);
    FIELD(Stats);
}

DESCRIBE(PvpConfig, Asset) {
    FIELD(Bots);
}

int PvpConfig::BotsConfig::Multiply::Get(int value, IRandom& random) const {
    const float spread = 1.0f - Random / 2.0f + Random * random.NextFloat();
    const float result = Value * static_cast<float>(value) * spread;
    if (std::isnan(result)) {
        return 0;
    }
    if (result >= 2147483648.0f || result < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(result);
}

int PvpConfig::BotsConfig::BracketIndex(int power) const {
    if (Stats.empty()) {
        return -1;
    }
    for (size_t index = 0; index < Stats.size(); ++index) {
        if (Stats[index].Power > power) {
            return static_cast<int>(index);
        }
    }
    return static_cast<int>(Stats.size()) - 1;
}

PvpConfig::PowerToStats PvpConfig::BotsConfig::PreviousBracket(int index) const {
    if (index < 1) {
        return PowerToStats{};
    }
    return Stats.at(static_cast<size_t>(index - 1));
}

void PvpConfig::CheckContent() const {
    if (Bots.Stats.empty()) {
        Throw("Bots needs at least one bracket in Stats");
    }
    for (size_t index = 1; index < Bots.Stats.size(); ++index) {
        if (Bots.Stats[index].Power <= Bots.Stats[index - 1].Power) {
            Throw("Bots.Stats must rise in Power");
        }
    }
}

Ref<PvpConfig> PvpConfig::Get() {
    return Assets::Load<PvpConfig>(AssetName);
}

}
