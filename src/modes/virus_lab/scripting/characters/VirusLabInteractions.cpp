/*
 * Tracks the zones the hero is in and keeps at most one selected. Zones report themselves through
 * Enter and Exit; Tick then picks a candidate with FindNearest and passes it to Select, which
 * tells the old and new zones about the change.
 */
#include "modes/virus_lab/scripting/characters/VirusLabInteractions.h"
#include "modes/virus_lab/scripting/actions/VirusLabHeroLocator.h"

#include "modes/virus_lab/scripting/characters/IVirusLabInteractionZone.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <algorithm>
#include <limits>

namespace game {

bool VirusLabInteractions::IsListed(const Handle<IVirusLabInteractionZone>& zone) const {
    return std::ranges::find(Zones, zone) != Zones.end();
}

void VirusLabInteractions::Enter(Handle<IVirusLabInteractionZone> zone) {
    // A second Enter of the same zone is ignored, so one Exit is enough to remove it.
    if (zone && !IsListed(zone)) {
        Zones.push_back(zone);
    }
}

void VirusLabInteractions::Exit(const Handle<IVirusLabInteractionZone>& zone) {
    std::erase(Zones, zone);
    if (Selected == zone) {
        Select(nullptr);
    }
}

void VirusLabInteractions::Select(Handle<IVirusLabInteractionZone> zone) {
    if (Selected == zone) {
        return;
    }
    // A zone whose object was destroyed is not told that it lost the selection.
    if (Selected) {
        Selected->SetSelected(false);
    }
    Selected = zone;
    if (Selected) {
        Selected->SetSelected(true);
    }
}

void VirusLabInteractions::Clear() {
    Select(nullptr);
    Zones.clear();
}

// With no usable zone the result is null and distance stays at the float maximum. The comparison
// is strict, so of two equally near zones the one entered first wins.
Handle<IVirusLabInteractionZone> VirusLabInteractions::FindNearest(Vector2 heroPosition, float& distance) const {
    Handle<IVirusLabInteractionZone> nearest;
    distance = std::numeric_limits<float>::max();
    for (const Handle<IVirusLabInteractionZone>& zone : Zones) {
        if (!zone || !zone->HasInteraction()) {
            continue;
        }
        const float zoneDistance = Vector2::Distance(zone->InteractionPosition(), heroPosition);
        if (zoneDistance < distance) {
            nearest = zone;
            distance = zoneDistance;
        }
    }
    return nearest;
}

void VirusLabInteractions::Tick() {
    VirusLabBattle* battle = VirusLabBattle::Active.Get();
    Handle<IVirusLabInteractionZone> candidate;
    float candidateDistance = std::numeric_limits<float>::max();
    const bool free = battle && !battle->Cutscenes->Current && !battle->Cutscenes->Camera->IsCaptured;
    Vector2 hero;
    if (free && VirusLabHeroLocator::Exists()) {
        hero = VirusLabHeroLocator::Position();
        candidate = FindNearest(hero, candidateDistance);
    }
    // Stops the selection from flickering between two zones at similar distances. With the
    // selected zone at 1.0 and a candidate at 0.9, 1.0 is below 1.1 and the selection stays; with
    // a candidate at 0.7, 1.0 is not below 0.9 and it switches.
    if (candidate != Selected && candidate && Selected && IsListed(Selected) && Selected->HasInteraction()) {
        const float selectedDistance = Vector2::Distance(Selected->InteractionPosition(), hero);
        if (selectedDistance < candidateDistance + SwitchThreshold) {
            return;
        }
    }
    // A null candidate, as during a cutscene or without a hero, clears the selection here.
    Select(candidate);
}

}
