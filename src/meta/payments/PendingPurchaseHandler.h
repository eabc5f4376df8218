#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// Grants, from the main menu, the purchases that were completed and not granted: first what the back-end finds
/// left open from an earlier run, then one waiting purchase at a time, each when the popup of the one before closes.
class PendingPurchaseHandler final : public BehaviourWithPlayerProfile {
public:
    void CheckCompleted();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    bool _destroyed = false;
};

}
