#pragma once

#include "modes/mining/dig/IMiningCell.h"

namespace game {

/// A cell of the dig-down field. Its setters raise the matching event only when the value changes, and return the
/// cell so that a new one can be built in one expression.
class MiningCell final : public Object, public IMiningCell {
public:
    MiningCellType Type() const override { return _type; }
    std::int32_t Health() const override { return _health; }
    bool IsUnlocked() const override { return _isUnlocked; }
    const Ref<MiningItemConfig>& Item() const override { return _item; }
    const MiningBackgroundConfig* Background() const override { return _background; }
    Vector2Int BackgroundIndex() const override { return _backgroundIndex; }

    Event<>& OnTypeChanged() override { return _onTypeChanged; }
    Event<>& OnHealthChanged() override { return _onHealthChanged; }
    Event<>& OnUnlockedChanged() override { return _onUnlockedChanged; }
    Event<>& OnItemChanged() override { return _onItemChanged; }
    Event<>& OnBackgroundChanged() override { return _onBackgroundChanged; }

    MiningCell& SetType(MiningCellType type);
    /// A negative health is stored as 0.
    MiningCell& SetHealth(std::int32_t health);
    MiningCell& SetUnlocked(bool isUnlocked);
    /// Items compare by identity.
    MiningCell& SetItem(Ref<MiningItemConfig> item);
    MiningCell& SetBackground(const MiningBackgroundConfig* background, Vector2Int index);

    /// A new cell with the same values and no subscribers.
    Ref<MiningCell> Copy() const;

private:
    MiningCellType _type = MiningCellType::Empty;
    std::int32_t _health = 0;
    bool _isUnlocked = false;
    Ref<MiningItemConfig> _item;
    const MiningBackgroundConfig* _background = nullptr;  ///< Lives in the configuration.
    Vector2Int _backgroundIndex;
    Event<> _onTypeChanged;
    Event<> _onHealthChanged;
    Event<> _onUnlockedChanged;
    Event<> _onItemChanged;
    Event<> _onBackgroundChanged;
};

}
