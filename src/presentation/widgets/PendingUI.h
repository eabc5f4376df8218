#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Makes windows wait in line, so that one is shown at a time. A window whose name is in line already is dropped.
class PendingUI : public Component {
public:
    static void AddPending(Handle<PendingUI> ui);
    /// Shows the next window in line.
    static void RemovePending(Handle<PendingUI> ui);

protected:
    /// An override calls these.
    void WhenEnabled() override;
    void WhenDestroyed() override;
};

}
