/*
 * Keeps the scene's map view in step with the war data in the profile. DoRefresh runs once on
 * creation and then on each change event; it replaces the view when the configuration names
 * another one and otherwise only fills the present one again. Refesh just starts a sync and draws
 * nothing itself. The camera is set up only when a view is created, so later refreshes leave it
 * where the player moved it.
 */
#include "meta/clans/war/ClanWar.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Templates.h"
#include "meta/clans/war/ClanWarCamera.h"
#include "meta/clans/war/ClanWarComponent.h"
#include "meta/clans/war/ClanWarLosePointUI.h"
#include "meta/clans/war/ClanWarMapView.h"
#include "meta/clans/war/ClanWarMapViewBoss.h"
#include "meta/clans/war/ClanWarMapViewObject.h"
#include "meta/clans/war/ClanWarMapViewPoint.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(ClanWar, Component) {
    FIELD(Camera);
    FIELD(LosePointUI);
    METHOD(Refesh);
}

void ClanWar::WhenCreated() {
    // Drawn directly first, because the subscription below brings only later changes.
    DoRefresh();
    Profile().ClanWar().OnChanged().Add(this, &ClanWar::DoRefresh);
}

void ClanWar::WhenDestroyed() {
    if (HasProfile()) {
        Profile().ClanWar().OnChanged().RemoveAll(this);
    }
}

void ClanWar::DoRefresh() {
    ClanWarComponent& war = Profile().ClanWar();
    const Ref<ClanWarMapConfig> config = war.MapConfig();
    if (!config) {
        engine::Log::Warning("[ClanWar] the war's map " + war.Map().Id + " has no configuration");
        return;
    }
    // The object's name records which view it was made from; a different name in the configuration
    // means the war has moved to another map.
    if (Map && Map->GetSceneObject().Name() != config->View) {
        Destroy(Handle<SceneItem>(&Map->GetSceneObject()));
        Map = {};
    }
    if (Map) {
        RefreshMap();
    } else {
        CreateMap(config->View);
    }
    // Reached only with a map configuration, after the map is up to date; an empty id means there
    // is nothing to tell.
    if (!war.LoseKillerId().empty()) {
        UI::ShowPopup(LosePointUI);
    }
}

void ClanWar::CreateMap(const std::string& view) {
    const Handle<SceneObject> original = Templates::Require(ViewsPath + view);
    const Handle<SceneObject> instance = Instantiate(original, Handle<Transform>(&GetTransform()));
    // The copy must carry the template's exact name, since DoRefresh compares it with the
    // configuration; any other name would have the map destroyed and rebuilt at every refresh.
    instance->SetName(original->Name());
    Map = instance->GetComponent<ClanWarMapView>();
    RefreshMap();
    // Comes after RefreshMap, so the search for the player's point goes through objects already
    // filled with the war's data.
    Camera->Init(*Map, PlayerPointTransform());
}

Handle<Transform> ClanWar::PlayerPointTransform() const {
    for (const Handle<ClanWarMapViewObject>& object : Map->AllObjects()) {
        for (const Handle<ClanWarMapViewPoint>& point : object->Points) {
            if (point->IsPlayerPoint()) {
                return Handle<Transform>(&point->GetTransform());
            }
        }
    }
    // Without a player's point the empty handle makes the camera skip the switch to following.
    return {};
}

void ClanWar::RefreshMap() {
    ClanWarComponent& war = Profile().ClanWar();
    const Ref<ClanWarMapConfig> config = war.MapConfig();
    if (!Map || !config) {
        return;
    }
    for (size_t index = 0; index < Map->EndlessZombies.size(); ++index) {
        Map->EndlessZombies[index]->Init(war.GetEndlessZombiePoint(static_cast<std::int32_t>(index)));
    }
    const int count = static_cast<int>(war.Map().PointsCountInObjectById.size());
    // The war's data sets the count, not the view. An index the view lacks is logged and skipped,
    // so the other objects are still filled.
    for (int index = 0; index < count; ++index) {
        const Handle<ClanWarMapViewObject> object = Map->ObjectAt(index);
        if (!object) {
            engine::Log::Error(
                engine::Format("Object with index {0} not found at map {1}", index, std::string(config->AssetName())));
            continue;
        }
        object->Init(index, war.Map(), *config);
    }
}

void ClanWar::Refesh() {
    Profile().ClanWar().Sync();
}

}
