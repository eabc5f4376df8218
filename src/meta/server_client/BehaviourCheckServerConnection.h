#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

/// The base of views that need the server: each time it opens, and whenever the application comes back from the
/// background, it asks the server connection for internet and trusted time, which shows the no-connection blocker
/// while they are missing. When the blocker closes without them, the view closes too.
class BehaviourCheckServerConnection : public BehaviourWithPlayerProfile {
public:
    /// Returns whether a blocker is now shown.
    bool CheckConnection();

protected:
    /// The base destroys the view's scene object when the connection could not be restored.
    virtual void OnCloseNoInternetConnectionBlocker(bool available);

    void WhenEnabled() override;
    void WhenAppPaused(bool paused) override;
};

}
