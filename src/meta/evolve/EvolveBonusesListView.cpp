/*
 * Keeps a pool of row views and the items they show, matched by index. WhenCreated collects the
 * rows, SetTo fills them, and BonusUpgraded later refreshes a single row in place.
 */
#include "meta/evolve/EvolveBonusesListView.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EvolveBonusConfig.h"

namespace game {

DESCRIBE(EvolveBonusesListView, Component) {
    FIELD(Container);
}

void EvolveBonusesListView::WhenCreated() {
    std::vector<engine::Transform*> others;
    for (engine::Transform* child : Container->Children()) {
        if (const Handle<EvolveBonusView> row = child->GetComponent<EvolveBonusView>()) {
            _rows.push_back(row);
            row->GetSceneObject().SetActive(false);
        } else {
            others.push_back(child);
        }
    }
    // Destroyed after the walk, so that the loop above does not remove children from the container
    // it is going through.
    for (engine::Transform* other : others) {
        Destroy(other->GetSceneObject());
    }
}

void EvolveBonusesListView::SetTo(const std::vector<EvolveBonusViewData>& items) {
    _items = items;
    // Cloning needs at least one row as the template; without any, nothing is shown. Rows added
    // here are kept for later, shorter lists.
    while (!_rows.empty() && _rows.size() < items.size()) {
        _rows.push_back(Instantiate(_rows.front(), Container));
    }
    for (size_t index = 0; index < _rows.size(); ++index) {
        const bool used = index < items.size();
        _rows[index]->GetSceneObject().SetActive(used);
        if (used) {
            _rows[index]->SetTo(items[index]);
        }
    }
}

void EvolveBonusesListView::BonusUpgraded(const EvolveBonusViewData& data) {
    if (!data.Config) {
        return;
    }
    for (size_t index = 0; index < _items.size() && index < _rows.size(); ++index) {
        // Only the first item with this id is refreshed; an id not in the list changes nothing.
        if (_items[index].Config && _items[index].Config->Id == data.Config->Id) {
            _items[index] = data;
            _rows[index]->SetTo(data);
            _rows[index]->PlayUnlockFx();
            return;
        }
    }
}

}
