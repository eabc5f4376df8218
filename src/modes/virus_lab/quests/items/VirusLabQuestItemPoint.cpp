/*
 * Puts the pick-up of a placed quest item into the running battle and records its collection in
 * the lab state under PointId, which keeps a later Init from placing it again.
 */
#include "modes/virus_lab/quests/items/VirusLabQuestItemPoint.h"

#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"

namespace game {

DESCRIBE(VirusLabQuestItemPoint, Component) {
    FIELD(PointId);
    FIELD(Item).Optional();
    FIELD(ShowPreview).Optional();
}

bool VirusLabQuestItemPoint::IsCollected() const {
    return VirusLabQuestAccess::Lab().IsQuestItemPointCollected(PointId);
}

void VirusLabQuestItemPoint::Init() {
    if (!Item || IsCollected() || !Battle::Active) {
        return;
    }
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    if (!battle.IsQuestItemUseful(Item)) {
        return;
    }
    const Handle<Drop> drop = Battle::Active->CreateDrop(*Item, GetTransform().Position2D());
    // The map leads from the drop back to this point; a failed creation leaves no entry.
    if (drop) {
        battle.PointQuestItemDrops[drop] = Handle<VirusLabQuestItemPoint>(this);
    }
}

void VirusLabQuestItemPoint::Collect() {
    VirusLabQuestAccess::Lab().MarkQuestItemPointCollected(PointId);
}

}
