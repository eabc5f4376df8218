#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The node of a scene under which every tutorial overlay is created. Views that would disturb a tutorial ask
/// IsTutorialActive and stay quiet while one shows.
class TutorialsParent final : public Component {
public:
    /// The node of the live view; empty when no scene has one.
    static Handle<engine::Transform> Transform();
    static void SetTransform(Handle<engine::Transform> transform);
    /// The node exists and holds at least one overlay.
    static bool IsTutorialActive();
    /// Destroys every overlay.
    static void Clear();

private:
    void WhenCreated() override;
};

}
