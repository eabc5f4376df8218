/*
 * Describes the shooting event's settings and checks the main sector's rules, on which the
 * component's draw depends. ValidateMainSector returns the first fault as text, or an empty string
 * when there is none. Both the build step and the content check run the base class's checks first
 * and then pass through ThrowFault, which turns that text into an error naming the asset.
 */
#include "meta/events/roulette_shooting/RouletteShootingConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/events/buttons/EventPackUI.h"
#include "meta/events/roulette_shooting/RouletteShootingUI.h"
#include "meta/rewards/resources/MetaResourceKinds.h"

namespace game {

DESCRIBE(RouletteShootingConfig::ShootingSectorData) {
    FIELD(Reward).Optional();
    FIELD(Weight).Optional();
    FIELD(Color).Optional();
}

DESCRIBE(RouletteShootingConfig::MainSectorData) {
    FIELD(SectorIndex).Optional();
    FIELD(MinAttempts).Optional();
    FIELD(MaxAttempts).Optional();
    FIELD(Rewards).Optional();
}

DESCRIBE(RouletteShootingConfig::AttemptsRewardData) {
    FIELD(Attempts);
    FIELD(Reward).Optional();
}

DESCRIBE(RouletteShootingConfig, EventActiveByTimeConfig) {
    FIELD(UI).Optional();
    FIELD(DiscountUI).Optional();
    FIELD(ChipsResource);
    FIELD(FreeAttemptsDaily).Optional();
    FIELD(MaxChipsPerRoll).Optional();
    FIELD(ShotsPerChip).Optional();
    FIELD(RewardsByActiveDaysEquip).Optional();
    FIELD(Sectors);
    FIELD(MainSector).Optional();
    FIELD(AttemptsRewards).Optional();
}

RouletteShootingConfig::ShootingSectorData
RouletteShootingConfig::ShootingSectorData::WithReward(const Ref<IReward>& reward) const {
    // Changes a copy, so the configured sector keeps its own reward.
    ShootingSectorData sector = *this;
    sector.Reward = reward;
    return sector;
}

bool RouletteShootingConfig::HasWeightedSectorExcept(std::int32_t sectorIndex) const {
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(Sectors.size()); ++index) {
        // The given sector is skipped by position; an index outside the list excludes nothing.
        if (index != sectorIndex && Sectors[static_cast<std::size_t>(index)].Weight > 0) {
            return true;
        }
    }
    return false;
}

std::string RouletteShootingConfig::ValidateMainSector() const {
    const MainSectorData& main = MainSector;
    if (main.MaxAttempts < 1) {
        return "MaxAttempts должен быть больше нуля, иначе гарантия главной награды выключена";
    }
    // With MaxAttempts 10, a MinAttempts of 9 passes and 10 fails: the forced attempt comes after
    // 9 misses, and the sector must be open by then.
    if (main.MinAttempts < 0 || main.MinAttempts >= main.MaxAttempts) {
        return "MinAttempts должен быть в диапазоне [0, MaxAttempts)";
    }
    // Must come before the weight check, which uses this index to read from Sectors.
    if (main.SectorIndex < 0 || main.SectorIndex >= static_cast<std::int32_t>(Sectors.size())) {
        return "SectorIndex вне диапазона Sectors";
    }
    if (Sectors[static_cast<std::size_t>(main.SectorIndex)].Weight < 1) {
        return "У сектора главной награды должен быть вес больше нуля, иначе он выпадает только по гарантии";
    }
    // While the main sector is held back, shots are drawn from the other sectors, so at least one
    // of them needs a weight.
    if (!HasWeightedSectorExcept(main.SectorIndex)) {
        return "Нужен хотя бы один сектор с весом больше нуля кроме главного";
    }
    if (main.Rewards.empty()) {
        return "У главного сектора пустой список наград — из него игрок выбирает кнопкой смены";
    }
    return {};
}

void RouletteShootingConfig::OnPreprocessBuild() {
    EventActiveByTimeConfig::OnPreprocessBuild();
    ThrowFault();
}

void RouletteShootingConfig::CheckContent() const {
    EventActiveByTimeConfig::CheckContent();
    ThrowFault();
}

void RouletteShootingConfig::ThrowFault() const {
    // A disabled event is not checked, so its main sector may stay incomplete without stopping the
    // build.
    if (!Enabled) {
        return;
    }
    const std::string fault = ValidateMainSector();
    if (fault.empty()) {
        return;
    }
    Throw(std::string(AssetName()) + ": невалидный MainSector — " + fault);
}

}
