/*
 * Holds a cell's values and tells subscribers about changes. Each setter compares, stores, and
 * only then raises its event, so a handler already reads the new value.
 */
#include "modes/mining/dig/MiningCell.h"

#include "modes/mining/dig/MiningItemConfig.h"

#include <algorithm>

namespace game {

MiningCell& MiningCell::SetType(MiningCellType type) {
    if (_type != type) {
        _type = type;
        _onTypeChanged.Raise();
    }
    return *this;
}

MiningCell& MiningCell::SetHealth(std::int32_t health) {
    // Clamped before the comparison, so setting -3 on a cell with health 0 raises nothing.
    const std::int32_t clamped = std::max(0, health);
    if (_health != clamped) {
        _health = clamped;
        _onHealthChanged.Raise();
    }
    return *this;
}

MiningCell& MiningCell::SetUnlocked(bool isUnlocked) {
    if (_isUnlocked != isUnlocked) {
        _isUnlocked = isUnlocked;
        _onUnlockedChanged.Raise();
    }
    return *this;
}

MiningCell& MiningCell::SetItem(Ref<MiningItemConfig> item) {
    if (_item.Get() != item.Get()) {
        _item = std::move(item);
        _onItemChanged.Raise();
    }
    return *this;
}

MiningCell& MiningCell::SetBackground(const MiningBackgroundConfig* background, Vector2Int index) {
    if (_background == background && _backgroundIndex == index) {
        return *this;
    }
    _background = background;
    // Picture and index are both stored before the single event, so no handler sees a new picture
    // with an old index.
    _backgroundIndex = index;
    _onBackgroundChanged.Raise();
    return *this;
}

Ref<MiningCell> MiningCell::Copy() const {
    // Writes the fields directly, without the setters. The item and the background are shared with
    // the source, not cloned.
    Ref<MiningCell> copy = New<MiningCell>();
    copy->_type = _type;
    copy->_health = _health;
    copy->_isUnlocked = _isUnlocked;
    copy->_item = _item;
    copy->_background = _background;
    copy->_backgroundIndex = _backgroundIndex;
    return copy;
}

}
