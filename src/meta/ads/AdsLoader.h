#pragma once

#include "engine/scene/Component.h"

namespace game {

class BaseAds;

/// Installs its ad agent in the advertising facade, unless an agent is already alive; a second loader removes itself.
class AdsLoader final : public Component {
public:
    Handle<BaseAds> Agent;  ///< Optional: the agent on the same object.

private:
    void WhenCreated() override;
};

}
