/*
 * A pickup that raises the hero's level, with or without an item. The label shows the levels it
 * adds, not a level the hero must have.
 */
#include "modes/maze/objects/MazeEquip.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeEquip, MazeObject) {
    FIELD(AddLevels);
    FIELD(LevelLabel).Optional();
    FIELD(ItemConfig).Optional();
    METHOD(RefreshLevelLabel);
}

void MazeEquip::Load() {
    RefreshLevelLabel();
}

void MazeEquip::RefreshLevelLabel() {
    if (LevelLabel) {
        LevelLabel->SetText(Localized("common.level_short", AddLevels));
    }
}

void MazeEquip::Interact(Completion onCompleted) {
    MazeHero& hero = *Maze::Active->Hero;
    // With an item, AddEquip receives the levels along with it, so AddLevels is called only when
    // there is none.
    if (ItemConfig) {
        hero.AddEquip(ItemConfig, AddLevels);
    } else {
        hero.AddLevels(AddLevels);
    }
    // The pickup is consumed before success is reported, so the callback runs after the object has
    // been used up.
    ConsumeObject();
    onCompleted(true);
}

}
