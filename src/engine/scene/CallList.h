#pragma once

#include "engine/reflect/Json.h"
#include "engine/scene/SceneItem.h"

namespace engine {

/// One call of a described method, as a template names it: "HelpUI.Close" means the nearest HelpUI on this node or
/// above it, "Glow:Animator.Play" the Animator of the node Glow. An argument follows as JSON in brackets:
/// "Glow:SceneObject.SetActive(true)".
struct MethodCall {
    Handle<SceneItem> Target;
    std::string Method;
    Json Argument;

    void CheckContent() const;
};

/// A field for what a button or a clip calls. Content gives one call or a list of them.
struct CallList {
    std::vector<MethodCall> Calls;

    /// Makes the calls in order, skipping targets that are gone.
    void Invoke() const;
};

}
