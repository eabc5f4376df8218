#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Puts a copy of its template under its own object, at the object's origin.
class InstantiateTemplate final : public Component {
public:
    Handle<SceneObject> Template;  ///< Optional.
    Handle<SceneObject> TemplateInstance;

private:
    void WhenCreated() override;
};

}
