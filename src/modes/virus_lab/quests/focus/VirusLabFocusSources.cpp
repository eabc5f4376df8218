/*
 * Chooses where to send the hero, in two separate ways. For a tag, Init builds an index of sources
 * and TryGetFocusTarget offers the matching ones to a nearest-first picker. For a quest item the
 * index is not used: drops of the active battle and units of the lab's spawn points compete by
 * rank, and a spawn point serves as fallback when neither gives a result. Distances are squared
 * throughout, which keeps their order without a square root.
 */
#include "modes/virus_lab/quests/focus/VirusLabFocusSources.h"

#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/effects/Drop.h"
#include "battle/units/unit/Unit.h"
#include "modes/virus_lab/navigation/VirusLabNavMap.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/focus/VirusLabNearestFocus.h"
#include "modes/virus_lab/quests/items/VirusLabGlobalQuestItems.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/hero/VirusLabHeroPoints.h"

#include <algorithm>

namespace game {

namespace {

bool IsCarrying(const VirusLabSpawnPoint& point, const Unit& unit, const VirusLabQuestItemConfig& item) {
    const std::vector<Ref<VirusLabQuestItemConfig>>* carried = point.GetUnitQuestItems(unit);
    if (!carried) {
        return false;
    }
    return std::ranges::any_of(*carried,
                               [&item](const Ref<VirusLabQuestItemConfig>& entry) { return entry.Get() == &item; });
}

}

void VirusLabFocusSources::Init(VirusLabBattle& battle) {
    // Clearing first lets a repeated call rebuild the index instead of listing each source again.
    // Without a landscape the index stays empty, and the hero's anchors are not added either.
    Clear();
    if (!battle.Landscape) {
        return;
    }
    const auto sources = battle.Landscape->GetComponentsInChildren<IVirusLabTaggedFocusSource>(Inactive::Include);
    for (const Handle<IVirusLabTaggedFocusSource>& source : sources) {
        AddFocusSource(source);
    }
    if (const Handle<VirusLabHeroPoints> heroPoints = battle.GetHeroPoints()) {
        AddFocusSource(heroPoints);
    }
}

void VirusLabFocusSources::Clear() {
    FocusSourcesByTag.clear();
}

void VirusLabFocusSources::AddFocusSource(const Handle<IVirusLabTaggedFocusSource>& source) {
    if (!source) {
        return;
    }
    for (const Ref<VirusLabTagConfig>& tag : source->FocusTags()) {
        if (tag) {
            FocusSourcesByTag[tag.Get()].push_back(source);
        }
    }
}

bool VirusLabFocusSources::HasFocusSource(const VirusLabTagConfig* tag) const {
    const auto found = FocusSourcesByTag.find(tag);
    return found != FocusSourcesByTag.end() && !found->second.empty();
}

bool VirusLabFocusSources::TryGetFocusTarget(const VirusLabTagConfig* tag, Vector2 heroPosition,
                                             VirusLabFocusTarget& target, const Filter& filter) const {
    target = {};
    const auto found = tag ? FocusSourcesByTag.find(tag) : FocusSourcesByTag.end();
    if (found == FocusSourcesByTag.end()) {
        return false;
    }
    VirusLabNearestFocus nearest(heroPosition);
    for (const Handle<IVirusLabTaggedFocusSource>& source : found->second) {
        // A source that has since been destroyed keeps its entry in the index and is skipped here,
        // before the filter gets a reference to it.
        if (source && (!filter || filter(*source))) {
            nearest.Offer(source->GetFocusTarget());
        }
    }
    return nearest.TryGetTarget(target);
}

VirusLabFocusRank VirusLabFocusSources::GetFocusRank(VirusLabBattle& battle, Vector2 position, Vector2 heroPosition,
                                                     float enemyHealth) {
    const bool reachable = battle.NavMap->IsReachable(heroPosition, position);
    const float distance = (position - heroPosition).SqrMagnitude();
    // Health is set to 0 for a reachable place, so enemy strength matters only among unreachable
    // ones. A reachable enemy at squared distance 9 ranks {0, 0, 9} and beats an unreachable one
    // with health 10 ranked {1, 10, 4}, though that one is nearer.
    if (reachable) {
        return {0, 0, distance};
    }
    return {1, enemyHealth, distance};
}

Handle<Unit> VirusLabFocusSources::GetNearestUnit(std::span<const Handle<Unit>> units, Vector2 position,
                                                  const UnitFilter& filter) {
    Handle<Unit> nearest;
    float best = std::numeric_limits<float>::max();
    for (const Handle<Unit>& unit : units) {
        if (!unit || (filter && !filter(*unit))) {
            continue;
        }
        const float distance = (unit->Transform->Position - position).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = unit;
        }
    }
    return nearest;
}

bool VirusLabFocusSources::TryGetQuestItemFocus(VirusLabBattle& battle, const VirusLabQuestItemConfig& item,
                                                VirusLabFocusTarget& target) {
    target = {};
    const Vector2 hero = VirusLabQuestAccess::HeroPosition();
    VirusLabFocusRank bestRank = VirusLabFocusRank::None();
    Handle<Drop> chosenDrop;
    Handle<Unit> chosenUnit;
    Handle<VirusLabSpawnPoint> fallback;
    float fallbackDistance = std::numeric_limits<float>::max();
    // Drops belong to the active battle; without one the search goes on with the spawn points
    // alone. Drops are ranked with health 0, so among unreachable places a drop beats any carrier
    // whose point has a positive health, however far away the drop lies.
    if (Battle::Active) {
        for (const Handle<Drop>& drop : Battle::Active->Drops) {
            if (!drop || drop->IsCollected || drop->Item.Get() != &item) {
                continue;
            }
            const VirusLabFocusRank rank = GetFocusRank(battle, drop->GetTransform().Position2D(), hero, 0);
            if (rank.IsBetterThan(bestRank)) {
                bestRank = rank;
                chosenDrop = drop;
            }
        }
    }
    // A global item can be handed to units of points that do not list it themselves, so for such
    // an item no point is ruled out by its own list.
    const bool global = battle.GlobalQuestItems->HasItem(&item);
    for (const Handle<VirusLabSpawnPoint>& point : battle.SpawnPoints()) {
        if (!point || (!global && !point->HasQuestItem(item))) {
            continue;
        }
        const Vector2 pointPosition = point->GetTransform().Position2D();
        const float pointDistance = (pointPosition - hero).SqrMagnitude();
        // The fallback is noted before the availability check below, so a point that cannot drop
        // the item at the moment still qualifies. It is chosen by straight distance alone, without
        // asking whether the hero can walk there.
        if (!point->SpawnOnce && pointDistance < fallbackDistance) {
            fallback = point;
            fallbackDistance = pointDistance;
        }
        if (!point->IsQuestItemDropAvailable(item)) {
            continue;
        }
        const UnitFilter carries = [&point, &item](const Unit& unit) { return IsCarrying(*point, unit, item); };
        // Each point enters the ranking with one unit at most: the carrier nearest the hero in a
        // straight line.
        const Handle<Unit> carrier = GetNearestUnit(point->AliveUnits(), hero, carries);
        if (!carrier) {
            continue;
        }
        const VirusLabFocusRank rank = GetFocusRank(battle, carrier->Transform->Position, hero, point->Health);
        if (rank.IsBetterThan(bestRank)) {
            bestRank = rank;
            chosenUnit = carrier;
            // The drop must be forgotten when a unit outranks it, because the drop is checked
            // first below. The reverse needs no such step, as drops were all ranked before any
            // unit.
            chosenDrop = nullptr;
        }
    }
    if (chosenDrop) {
        target = VirusLabFocusTarget(Handle<Transform>(chosenDrop->GetTransform()));
        return true;
    }
    if (chosenUnit) {
        target = VirusLabFocusTarget::ForUnit(*chosenUnit);
        return true;
    }
    if (!fallback) {
        return false;
    }
    // No filter is passed, so any living unit of the fallback point will do, whether or not it
    // carries the item. With none alive the point itself becomes the target.
    if (const Handle<Unit> unit = GetNearestUnit(fallback->AliveUnits(), hero)) {
        target = VirusLabFocusTarget::ForUnit(*unit);
        return true;
    }
    target = fallback->GetFocusTarget();
    return true;
}

}
