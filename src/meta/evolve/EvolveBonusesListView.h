#pragma once

#include "engine/scene/Component.h"
#include "meta/evolve/EvolveBonusView.h"

#include <vector>

namespace game {

/// The evolve tab's list of regular bonuses. Its rows are the EvolveBonusView children of its container; the first
/// row is cloned when there are more bonuses than rows, and the rows not needed are hidden.
class EvolveBonusesListView final : public Component {
public:
    Handle<Transform> Container;

    void SetTo(const std::vector<EvolveBonusViewData>& items);
    /// Refills the row of that bonus and replays its unlock effect.
    void BonusUpgraded(const EvolveBonusViewData& data);

private:
    void WhenCreated() override;

    std::vector<Handle<EvolveBonusView>> _rows;
    std::vector<EvolveBonusViewData> _items;
};

}
