#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// A view that draws itself from the current profile when it is enabled, and again on every UI::OnRefreshUI and every
/// change of language while it stays enabled; before a profile exists it neither draws nor listens. A derived view
/// that extends the enabling or disabling calls these first.
class RefreshableUI : public BehaviourWithPlayerProfile {
public:
    /// Draws what the view shows from the current profile.
    virtual void Refresh() = 0;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
};

}
