#include "meta/heroes/screens/EquipStatsCompareUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/heroes/screens/StatChangeUI.h"

namespace game {

DESCRIBE(EquipStatsCompareUI, Component) {
    FIELD(StatChangeRef);
}

void EquipStatsCompareUI::SetTo(const std::vector<Row>& rows) {
    SetActive(!rows.empty());
    if (_rows.empty()) {
        _rows.push_back(StatChangeRef);
    }
    while (_rows.size() < rows.size()) {
        _rows.push_back(Instantiate(StatChangeRef, StatChangeRef->GetTransform().Parent()));
    }
    for (size_t index = 0; index < _rows.size(); ++index) {
        const bool shown = index < rows.size();
        _rows[index]->SetActive(shown);
        if (shown) {
            _rows[index]->SetTo(rows[index].Icon, rows[index].From, rows[index].To);
        }
    }
}

}
