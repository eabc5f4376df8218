/*
 * Switches authored groups of objects on or off by comparing each group's rarity with the given
 * one. If no group matches, every listed object ends up hidden.
 */
#include "meta/campaign/views/ItemRarityUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(ItemRarityUI::SceneObjectsByRarity) {
    FIELD(Rarity);
    FIELD(Objects);
}

DESCRIBE(ItemRarityUI, Component) {
    FIELD(SceneObjectsByRarities);
}

void ItemRarityUI::Init(game::Rarity rarity) {
    for (const SceneObjectsByRarity& group : SceneObjectsByRarities) {
        for (const Handle<SceneObject>& object : group.Objects) {
            // Empty slots in a group are skipped.
            if (object) {
                object->SetActive(group.Rarity == rarity);
            }
        }
    }
}

}
