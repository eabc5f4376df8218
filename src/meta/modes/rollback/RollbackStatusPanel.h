#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class RollbackBonusMiniPanel;
class RollbackBuildMiniPanel;

/// The run so far: its build and every active bonus with its level.
class RollbackStatusPanel final : public BehaviourWithPlayerProfile {
public:
    Handle<RollbackBuildMiniPanel> BuildType;  ///< Optional.
    Handle<SceneObject> BonusPanelsContainer;
    BehavioursPoolList<RollbackBonusMiniPanel> BonusPanels;

    void Refresh();

private:
    void WhenCreated() override;
};

}
