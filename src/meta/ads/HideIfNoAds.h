#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Keeps its object shown only while a rewarded ad can be shown, as it stands when the object is created.
class HideIfNoAds final : public Component {
private:
    void WhenCreated() override;
};

}
