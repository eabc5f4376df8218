#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Put on a popup that is no modal window, so that the back key closes it while it is the latest one shown.
class PopupBackHandler final : public Component {
public:
    void CloseByBack();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}
