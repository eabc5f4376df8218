/*
 * Turns an object's active flag into a goal condition. Each Create looks the object up by name
 * once, and Watch wraps the result in an ObjectState that compares the flag at every check.
 */
#include "battle/behaviours/level/ObjectConditions.h"

#include "core/components/lifetime/ForSearchInactiveSceneObject.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"

namespace game {

namespace {

/// Met while an object is in the wanted state. One that is gone counts as switched off.
class ObjectState final : public Condition {
public:
    ObjectState(Handle<SceneObject> object, bool active) : _object(object), _active(active) {}

    // The object's own flag is read, so a switched-off parent does not count.
    bool IsMet() override { return (_object && _object->IsActiveSelf()) == _active; }

private:
    Handle<SceneObject> _object;
    bool _active;
};

Ref<Condition> Watch(Handle<SceneObject> object, const std::string& name, bool active) {
    if (!object) {
        // The condition is made all the same: with no object, waiting for deactivation is met at
        // once and waiting for activation never is.
        Log::Error("Failed to find " + name);
    }
    return New<ObjectState>(object, active);
}

}

DESCRIBE(Conditions::DeactivateObject, IConditionCreator) {
    FIELD(ObjectName);
}

DESCRIBE(Conditions::ActivateObject, IConditionCreator) {
    FIELD(ObjectName);
}

Ref<Condition> Conditions::DeactivateObject::Create() {
    return Watch(Scenes::FindObject(ObjectName), ObjectName, false);
}

Ref<Condition> Conditions::ActivateObject::Create() {
    return Watch(ForSearchInactiveSceneObject::Find(ObjectName), ObjectName, true);
}

}
