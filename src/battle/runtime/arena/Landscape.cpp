/*
 * Prepares a battle's landscape: its spawn lists, its walls and navigation, its background, and
 * the units and drops that start on it. On creation it gathers markers into lists, builds the
 * shapes and then computes navigation from the spawn area. Init adds the background, and
 * SpawnUnitsAndDrops later turns the gathered points into units and drops. Points are stored
 * relative to the landscape, so the code that gathers them and the code that spawns from them must
 * agree on the origin.
 */
#include "battle/runtime/arena/Landscape.h"

#include "battle/behaviours/executors/IExecutor.h"
#include "battle/runtime/arena/ArenaBackground.h"
#include "battle/runtime/arena/ArenaBackgroundShapeReplaceConfig.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/arena/ArenaFeatureConfig.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/BattleCamera.h"
#include "battle/runtime/hero/NavigationGizmo.h"
#include "battle/runtime/hero/NavigationMap.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "battle/runtime/spawning/PositionFilter.h"
#include "battle/runtime/spawning/SpawnMarkers.h"
#include "battle/runtime/spawning/UnitSpawnPoint.h"
#include "battle/units/effects/DropItemConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteShape.h"
#include "engine/scene/Templates.h"
#include "presentation/shapes/SplineController.h"

namespace game {

namespace {

using CollectionExtensions::AddIfNew;

/// Adds a marker's position to the entry of its parent and its kind, which is appended when there is none.
template <class Entry, class Kind>
void AddMarker(std::vector<Entry>& entries, Kind Entry::* field, const Kind& kind, const Transform& marker,
               Vector2 origin) {
    // Both parent and kind must match, so the same unit under two parents gives two entries. With
    // the landscape at (10, 4), a marker at (12, 5) is stored as (2, 1).
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.Parent == marker.Parent() && entry.*field == kind;
    });
    if (found == entries.end()) {
        // The insertion may move the vector's storage, so the iterator it returns replaces the old
        // one.
        found = entries.insert(found, {marker.Parent(), kind, {}});
    }
    found->Points.push_back(marker.Position2D() - origin);
}

void Replace(Ref<Sprite>& sprite, const ArenaBackgroundShapeReplaceConfig::Replacements& replacements) {
    const Ref<Sprite>* replacement = replacements.Find(sprite);
    // A sprite without an entry, or with an empty one, stays as it is rather than being cleared.
    if (replacement && *replacement) {
        sprite = *replacement;
    }
}

}

DESCRIBE(Landscape::UnitSpawnsData) {
    FIELD(Parent).Optional();
    FIELD(Unit);
    FIELD(Points);
}

DESCRIBE(Landscape::DropSpawnsData) {
    FIELD(Parent).Optional();
    FIELD(Drop);
    FIELD(Points);
}

DESCRIBE(Landscape::LevelPreviewData) {
    FIELD(PreviewCamera).Optional();
    FIELD(StartSize);
    FIELD(BeforeMoveTime);
    FIELD(BeforeZoomTime);
    FIELD(PositionCurve);
    FIELD(SizeCurve);
    FIELD(MoveTime);
    FIELD(ZoomTime);
}

DESCRIBE(Landscape, Component) {
    FIELD(SpawnArea).Optional();
    FIELD(SkipNavigationMap);
    FIELD(SpawnPositionFilter).Optional();
    FIELD(Background).Optional();
    FIELD(HeroSpawnPoint).Optional();
    FIELD(UsePerspectiveCamera);
    FIELD(CameraAngle);
    FIELD(CameraOverrides);
    FIELD(Features);
    FIELD(Units);
    FIELD(BeforeStartExecutors).Optional();
    FIELD(DrawNavigationGizmo);
    FIELD(UnitSpawns);
    FIELD(DropSpawns);
}

void Landscape::CalculateNavigation() {
    // Without a spawn area there is neither a navigation map nor a gizmo.
    if (!SpawnArea) {
        return;
    }
    SpawnArea->CalculateDistanceFields(*this);
    if (!SkipNavigationMap) {
        NavigationMap = New<game::NavigationMap>(*SpawnArea);
    }
    if (DrawNavigationGizmo) {
        const Handle<NavigationGizmo> gizmo = AddComponent<NavigationGizmo>();
        gizmo->SortingLayer = "Overhead";
        // Has to follow the creation of the map above, since the gizmo is given the member's
        // current value.
        gizmo->Map = NavigationMap;
    }
}

void Landscape::Init(const ArenaInfo& info) {
    // A background already set on the landscape wins over the one named in the info, and the
    // shapes then keep their sprites. A name that fails to load leaves the landscape without a
    // background.
    if (!Background && !info.Background.empty()) {
        if (const Handle<ArenaBackground> original =
                Templates::Load<ArenaBackground>("Backgrounds/" + info.Background)) {
            // The skin is read from the loaded template, so the landscape's shapes can be changed
            // before the instance exists and becomes a child.
            UpdateSpriteShapes(*original);
            Background = Instantiate(original, GetTransform());
        }
    }
    // Reached for a preset background as well as for a loaded one, as both need the spawn area.
    if (Background && SpawnArea) {
        Background->Init(*SpawnArea);
    }
}

void Landscape::UpdateSpriteShapes(const ArenaBackground& background) {
    const Ref<ArenaBackgroundShapeReplaceConfig>& config = Battle::Config->ShapeReplaceConfig;
    const auto* replacements = config ? config->GetDictionary(background.Skin) : nullptr;
    // No replacement config, or none for this skin, leaves the shapes untouched.
    if (!replacements) {
        return;
    }
    for (const Handle<SpriteShape>& shape : GetComponentsInChildren<SpriteShape>()) {
        Replace(shape->FillSprite, *replacements);
        // Taken by reference, so that the replacement is written into the shape's own list.
        for (Ref<Sprite>& edge : shape->EdgeSprites) {
            Replace(edge, *replacements);
        }
    }
}

void Landscape::SpawnUnitsAndDrops() {
    Battle& battle = *Battle::Active;
    // Undoes the subtraction made when markers were gathered: with the landscape at (10, 4), a
    // stored (2, 1) spawns at (12, 5).
    const Vector2 origin = GetTransform().Position2D();
    for (const UnitSpawnsData& spawns : UnitSpawns) {
        for (const Vector2 point : spawns.Points) {
            battle.CreateUnit(*spawns.Unit.Get(), origin + point);
        }
    }
    for (const DropSpawnsData& spawns : DropSpawns) {
        for (const Vector2 point : spawns.Points) {
            battle.CreateDrop(*spawns.Drop, origin + point);
        }
    }
}

Vector2 Landscape::HeroSpawnPosition() const {
    // Without a spawn point the hero starts at the world's zero, not at the landscape's own
    // position.
    return HeroSpawnPoint ? HeroSpawnPoint->Position2D() : Vector2::Zero;
}

std::vector<std::string> Landscape::GetFeatureIds() const {
    std::vector<std::string> ids;
    for (const Ref<ArenaFeatureConfig>& feature : Features) {
        // Two features with the same id give one entry.
        AddIfNew(ids, std::string(feature->Id()));
    }
    return ids;
}

// Runs on creation too, so it must give the same lists however often it is called. Entries written
// by hand survive, while gathered ones are rebuilt from the markers.
void Landscape::OnWillSave() {
    // An entry with a parent came from markers; one without was written by hand.
    const auto isBaked = [](const auto& entry) { return static_cast<bool>(entry.Parent); };
    // Removed before the markers are read again; otherwise their points would be added to the old
    // entries and spawn twice.
    std::erase_if(UnitSpawns, isBaked);
    std::erase_if(DropSpawns, isBaked);

    const Vector2 origin = GetTransform().Position2D();
    // Inactive markers are included, so switching one off does not remove its spawn.
    for (const auto& marker : GetComponentsInChildren<UnitSpawnPointInEditor>(Inactive::Include)) {
        if (marker->Unit) {
            AddMarker(UnitSpawns, &UnitSpawnsData::Unit, marker->Unit, marker->GetTransform(), origin);
        }
    }
    for (const auto& marker : GetComponentsInChildren<DropSpawnPointInEditor>(Inactive::Include)) {
        if (marker->Drop) {
            AddMarker(DropSpawns, &DropSpawnsData::Drop, marker->Drop, marker->GetTransform(), origin);
        }
    }

    // Rebuilt from nothing, so a kind added to this list by hand does not last. It gathers the
    // kinds of the placed spawn points and of the spawn entries, without repeats.
    Units.clear();
    for (const auto& point : GetComponentsInChildren<UnitSpawnPoint>(Inactive::Include)) {
        if (point->Unit) {
            AddIfNew(Units, point->Unit);
        }
    }
    // Has to come after the markers are gathered, or their kinds would be missing; entries written
    // by hand are covered too.
    for (const UnitSpawnsData& spawns : UnitSpawns) {
        AddIfNew(Units, spawns.Unit);
    }
}

void Landscape::WhenCreated() {
    OnWillSave();
    BuildShapes();
    CalculateNavigation();
}

/// Shapes would make their walls only once they start, too late for the distance field.
void Landscape::BuildShapes() {
    for (const auto& controller : GetComponentsInChildren<ShapeTools::SplineController>()) {
        // A controller without a shape has nothing to rebuild and is passed over.
        if (controller->ShapeController) {
            controller->ShapeController->Regenerate();
        }
    }
}

}
