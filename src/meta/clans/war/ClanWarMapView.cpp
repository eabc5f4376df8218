/*
 * Maps the war's object indices to views and gathers those views from the scene. AllObjects
 * appends the bosses to the plain objects, and ObjectAt indexes that joined list, so the order of
 * both lists decides which view an index means.
 */
#include "meta/clans/war/ClanWarMapView.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"
#include "meta/clans/war/ClanWarMapViewBoss.h"
#include "meta/clans/war/ClanWarMapViewObject.h"
#include "meta/clans/war/ClanWarMapViewPoint.h"

namespace game {

DESCRIBE(ClanWarMapView, Component) {
    FIELD(Bounds);
    FIELD(Objects);
    FIELD(Bosses).Optional();
    FIELD(EndlessZombies).Optional();
}

Handle<ClanWarMapViewObject> ClanWarMapView::ObjectAt(int index) const {
    const std::vector<Handle<ClanWarMapViewObject>> all = AllObjects();
    // With 8 objects and 2 bosses, index 8 is the first boss and index 10 gives none.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        return {};
    }
    return all[static_cast<size_t>(index)];
}

std::vector<Handle<ClanWarMapViewObject>> ClanWarMapView::AllObjects() const {
    std::vector<Handle<ClanWarMapViewObject>> all = Objects;
    for (const Handle<ClanWarMapViewBoss>& boss : Bosses) {
        all.emplace_back(boss.Get());
    }
    return all;
}

void ClanWarMapView::Validate() {
    Objects.clear();
    Bosses.clear();
    for (const Handle<ClanWarMapViewObject>& object :
         GetComponentsInChildren<ClanWarMapViewObject>(Inactive::Include)) {
        // Bosses derive from the object view, so the search returns both kinds and the cast
        // separates them. EndlessZombies is left as it was.
        if (auto* boss = dynamic_cast<ClanWarMapViewBoss*>(object.Get())) {
            Bosses.emplace_back(boss);
        } else {
            Objects.push_back(object);
        }
    }
}

}
