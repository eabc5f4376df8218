/*
 * Logs an exception again with the component's type and object path added to its text, keeping the
 * origin of the first error.
 */
#include "engine/scene/ComponentGuard.h"

#include "engine/object/Log.h"
#include "engine/object/TracedError.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void LogFailureOf(const Component& component, const std::exception& exception) {
    const std::string place = TypeInfo::Of(component).Name() + " of " + component.GetSceneObject().Path();
    Log::Exception(TracedError(exception.what() + (" (in the " + place + ")"), TracedError::OriginOf(exception)));
}

}
