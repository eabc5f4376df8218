/*
 * Draws one sector and hands out its hit marks without repeats. The marks are collected once on
 * creation; from then on AvailableHitIndexes holds the positions in HitUis that are still unused.
 * Each hit takes one of them at random, and a reset hides every mark and refills the list.
 */
#include "meta/events/roulette_shooting/RouletteShootingRewardUI.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/events/roulette_shooting/RouletteShootingHitUI.h"
#include "meta/menu/ItemIconUI.h"

namespace game {

DESCRIBE(RouletteShootingRewardUI, Component) {
    FIELD(ItemIcon);
    FIELD(RarityBack);
    FIELD(Hits);
}

void RouletteShootingRewardUI::WhenCreated() {
    HitUis = Hits->GetComponentsInChildren<RouletteShootingHitUI>(Inactive::Include);
    ResetHits();
}

void RouletteShootingRewardUI::SetTo(const RouletteShootingConfig::ShootingSectorData& sector) {
    Hits->SetActive(true);
    if (sector.Reward) {
        ItemIcon->Init(sector.Reward);
    }
    RarityBack->SetColor(sector.Color);
}

void RouletteShootingRewardUI::ResetHits() {
    Hits->SetActive(true);
    AvailableHitIndexes.clear();
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(HitUis.size()); ++index) {
        HitUis[static_cast<std::size_t>(index)]->Hide();
        AvailableHitIndexes.push_back(index);
    }
}

Handle<RouletteShootingHitUI> RouletteShootingRewardUI::TakeRandomHit() {
    // A sector can be hit more often than it has marks; the extra hits get an empty handle and
    // show nothing.
    if (AvailableHitIndexes.empty()) {
        return {};
    }
    const auto count = static_cast<int>(AvailableHitIndexes.size());
    const auto pick = static_cast<std::size_t>(engine::Random::Range(0, count));
    // The pick is a position in the list of free marks, not in HitUis: with 0, 2 and 5 left, a
    // pick of 1 takes mark 2 and leaves 0 and 5.
    const std::int32_t index = AvailableHitIndexes[pick];
    AvailableHitIndexes.erase(AvailableHitIndexes.begin() + static_cast<std::ptrdiff_t>(pick));
    return HitUis[static_cast<std::size_t>(index)];
}

void RouletteShootingRewardUI::ActivateRandomHit(float markDelay) {
    if (const Handle<RouletteShootingHitUI> hit = TakeRandomHit()) {
        hit->Show(markDelay);
    }
}

void RouletteShootingRewardUI::ActivateRandomHitWithoutFx() {
    if (const Handle<RouletteShootingHitUI> hit = TakeRandomHit()) {
        hit->ShowWithoutFx();
    }
}

}
