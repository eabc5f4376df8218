/*
 * Decides whether the quest mark over an enemy is visible by asking the active battle whether the
 * enemy's spawn point is marked, or whether the enemy carries a marked quest item that can still
 * drop. SetTo stores the point and unit, subscribes to the battle's change event and refreshes at
 * once. Later changes arrive through Refresh until Dispose ends the subscription.
 */
#include "modes/virus_lab/ui/hud/VirusLabEnemyQuestMarkUI.h"

#include "battle/units/unit/Unit.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabEnemyQuestMarkUI, Component) {
    FIELD(Holder);
}

void VirusLabEnemyQuestMarkUI::SetTo(const Handle<VirusLabSpawnPoint>& point, const Handle<game::Unit>& unit) {
    Point = point;
    Unit = unit;
    // The flag keeps a repeated SetTo from adding the handler twice; the new point and unit are
    // still used.
    if (VirusLabBattle::Active && !_subscribed) {
        VirusLabBattle::Active->OnMarkedPointsChanged.Add(this, &VirusLabEnemyQuestMarkUI::Refresh);
        _subscribed = true;
    }
    Refresh();
}

void VirusLabEnemyQuestMarkUI::Refresh() {
    const bool marked =
        VirusLabBattle::Active && Point && (VirusLabBattle::Active->IsPointMarked(Point) || HasMarkedQuestItem());
    Holder->SetActive(marked);
}

bool VirusLabEnemyQuestMarkUI::HasMarkedQuestItem() const {
    if (!VirusLabBattle::Active || !Point || !Unit) {
        return false;
    }
    const std::vector<Ref<VirusLabQuestItemConfig>>* items = Point->GetUnitQuestItems(*Unit);
    if (!items) {
        return false;
    }
    for (const Ref<VirusLabQuestItemConfig>& item : *items) {
        if (item && VirusLabBattle::Active->IsQuestItemMarked(item) && Point->IsQuestItemDropAvailable(*item)) {
            return true;
        }
    }
    return false;
}

// Clearing the flag lets a later SetTo subscribe again and makes a second Dispose, such as the one
// from WhenDestroyed, do nothing.
void VirusLabEnemyQuestMarkUI::Dispose() {
    if (_subscribed && VirusLabBattle::Active) {
        VirusLabBattle::Active->OnMarkedPointsChanged.Remove(this, &VirusLabEnemyQuestMarkUI::Refresh);
    }
    _subscribed = false;
}

void VirusLabEnemyQuestMarkUI::WhenDestroyed() {
    Dispose();
}

}
