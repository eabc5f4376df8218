/*
 * Maps one running level per point onto a chain of tower types and derives cost, icons, name,
 * range and upgrade info from the result. The saved level read as a global level gives the next
 * tower to buy; one less gives the tower that stands. The zone and battle hooks use the same
 * mapping to size and toggle the range circle, and show the empty place only at peace.
 */
#include "modes/tower_defence/build_points/TurrholdTowerBuildPoint.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/tower_defence/state/BuildPointState.h"
#include "modes/tower_defence/state/TurrholdComponent.h"
#include "modes/tower_defence/towers/TurrholdTowerTypeConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(TurrholdTowerBuildPoint, TurrholdBuildPoint) {
    FIELD(TowerTypes);
    // Both optional objects may be absent, so each use checks them first.
    FIELD(EmptyPlace).Optional();
    FIELD(RangeCircle).Optional();
    FIELD(UnlockedFromStage);
}

// Walks the types, taking off each one's defined levels. With counts 3 and 2, global level 4 is
// level 1 of the second type, and level 9 is its level 6, since the last type takes whatever
// remains. A null type before the last counts as 0 levels and is skipped.
TurrholdTowerBuildPoint::TypeAndLevel TurrholdTowerBuildPoint::GetTowerTypeAndLevel(std::int32_t globalLevel) const {
    std::int32_t level = std::max(globalLevel, 0);
    for (size_t index = 0; index < TowerTypes.size(); index++) {
        const Ref<TurrholdTowerTypeConfig>& type = TowerTypes[index];
        const bool isLast = index + 1 == TowerTypes.size();
        const std::int32_t count = type ? type->DefinedLevelCount() : 0;
        if (isLast || level < count) {
            return {type, level};
        }
        level -= count;
    }
    return {};
}

bool TurrholdTowerBuildPoint::IsUnlocked() const {
    if (!Component) {
        return false;
    }
    // A point that has been built on stays unlocked whatever the stage count says.
    return State().Level >= 1 || Component->CompletedStages() >= UnlockedFromStage;
}

bool TurrholdTowerBuildPoint::HasNextStep(const BuildPointState& state) const {
    return !TowerTypes.empty();
}

std::int32_t TurrholdTowerBuildPoint::GetCurrentCost(const BuildPointState& state) const {
    const TypeAndLevel next = GetTowerTypeAndLevel(state.Level);
    return next.Type ? next.Type->GetCost(next.Level) : 0;
}

Ref<engine::Sprite> TurrholdTowerBuildPoint::GetCurrentIcon(const BuildPointState& state) const {
    const TypeAndLevel next = GetTowerTypeAndLevel(state.Level);
    return next.Type ? next.Type->Icon : nullptr;
}

Ref<engine::Sprite> TurrholdTowerBuildPoint::GetPlaceIcon(const BuildPointState& state) const {
    const TypeAndLevel next = GetTowerTypeAndLevel(state.Level);
    return next.Type ? next.Type->PlaceIcon : nullptr;
}

bool TurrholdTowerBuildPoint::IsUpgrade(const BuildPointState& state) const {
    // Needed because a negative level is clamped to 0: without it, level 0 would be compared with
    // itself and pass for an upgrade.
    if (state.Level <= 0) {
        return false;
    }
    // With counts 3 and 2, level 2 stays within the first type and is an upgrade; level 3 begins
    // the second type and is a new tower.
    return GetTowerTypeAndLevel(state.Level).Type == GetTowerTypeAndLevel(state.Level - 1).Type;
}

TurrholdUpgradeInfo TurrholdTowerBuildPoint::GetNextUpgradeInfo(const BuildPointState& state) const {
    const TypeAndLevel next = GetTowerTypeAndLevel(state.Level);
    return next.Type ? next.Type->GetUpgradeInfo(next.Level) : TurrholdUpgradeInfo{};
}

std::string TurrholdTowerBuildPoint::GetCurrentName(const BuildPointState& state) const {
    const TypeAndLevel next = GetTowerTypeAndLevel(state.Level);
    if (!next.Type || next.Type->NameKey.empty()) {
        return {};
    }
    return Localized(next.Type->NameKey);
}

void TurrholdTowerBuildPoint::OnStepCompleted() {
    // The circle is redrawn only for a hero still in the zone; otherwise the next entry does it.
    if (IsHeroInside) {
        ShowRangeCircle();
    }
}

void TurrholdTowerBuildPoint::OnHeroZoneEntered() {
    ShowRangeCircle();
}

void TurrholdTowerBuildPoint::OnHeroZoneExited() {
    SetRangeCircleVisible(false);
}

void TurrholdTowerBuildPoint::ShowRangeCircle() {
    if (!Component) {
        return;
    }
    // With nothing built yet, the maximum falls back to global level 0, so the circle previews the
    // range of the first tower.
    const TypeAndLevel standing = GetTowerTypeAndLevel(std::max(State().Level - 1, 0));
    if (!standing.Type || !RangeCircle) {
        return;
    }
    const float range = standing.Type->GetRange(standing.Level);
    // The range is used directly as the scale: range 5 gives scale 5 on all axes.
    RangeCircle->SetLocalScale({range, range, range});
    SetRangeCircleVisible(true);
}

void TurrholdTowerBuildPoint::OnBattleStarted() {
    TurrholdBuildPoint::OnBattleStarted();
    if (EmptyPlace) {
        EmptyPlace->SetActive(false);
    }
    SetRangeCircleVisible(false);
}

void TurrholdTowerBuildPoint::OnBattleEnded(Hero* hero) {
    TurrholdBuildPoint::OnBattleEnded(hero);
    if (Component) {
        // Brings back the empty place hidden at battle start, provided nothing is built and the
        // point is unlocked by now.
        UpdateEmptyPlace(State().Level);
    }
}

void TurrholdTowerBuildPoint::UpdateEmptyPlace(std::int32_t level) {
    if (EmptyPlace) {
        EmptyPlace->SetActive(level == 0 && IsUnlocked());
    }
}

void TurrholdTowerBuildPoint::SetRangeCircleVisible(bool visible) {
    if (RangeCircle) {
        RangeCircle->GetSceneObject().SetActive(visible);
    }
}

}
