/*
 * Mirrors the chain's current build and active bonuses in a row of pooled mini panels. Refresh can
 * be repeated at any time: it reuses panels, and hides those left over.
 */
#include "meta/modes/rollback/RollbackStatusPanel.h"

#include "engine/reflect/Describe.h"
#include "meta/modes/rollback/RollbackBonusMiniPanel.h"
#include "meta/modes/rollback/RollbackBuildMiniPanel.h"
#include "meta/modes/rollback/RollbackChainComponent.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(RollbackStatusPanel, Component) {
    FIELD(BuildType).Optional();
    FIELD(BonusPanelsContainer);
}

void RollbackStatusPanel::WhenCreated() {
    BonusPanels.Init(BonusPanelsContainer->GetTransform());
}

void RollbackStatusPanel::Refresh() {
    if (!HasProfile() || !Profile().RollbackChain().Config()) {
        return;
    }
    // Refresh may be called by another view before this object's WhenCreated has run, so the pool
    // is set up here if needed.
    if (!BonusPanels.Inited()) {
        BonusPanels.Init(BonusPanelsContainer->GetTransform());
    }
    RollbackChainComponent& chain = Profile().RollbackChain();
    const RollbackChainConfig::BuildType* build = chain.GetCurrentBuildType();
    if (BuildType) {
        // A build can be reported while the stored index is negative; the panel is then filled but
        // kept hidden.
        BuildType->SetActive(build != nullptr && chain.Data().BuildType >= 0);
        if (build) {
            BuildType->SetTo(*build);
        }
    }
    const std::vector<Ref<RollbackChainBonusConfig>> active = chain.GetActiveBonuses();
    for (int index = 0; index < static_cast<int>(active.size()); ++index) {
        BonusPanels.Get(index)->SetTo(*active[index], chain.GetBonusLevel(active[index]->Id));
    }
    // With 4 active bonuses, panels 0 to 3 are in use and those from 4 on are hidden.
    BonusPanels.DisableStartsWith(static_cast<int>(active.size()));
}

}
