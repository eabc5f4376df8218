/*
 * Copies an optional template under the component's own object on creation.
 */
#include "core/services/InstantiateTemplate.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(InstantiateTemplate, Component) {
    FIELD(Template).Optional();
}

void InstantiateTemplate::WhenCreated() {
    if (!Template) {
        return;
    }
    TemplateInstance = Instantiate(Template, &GetTransform());
    // Zero is relative to the parent, so any offset the template had is dropped.
    TemplateInstance->GetTransform().SetLocalPosition({});
}

}
