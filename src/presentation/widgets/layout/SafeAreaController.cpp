/*
 * Compares the screen's size and safe area with the last ones each frame, and refits the
 * registered areas when either differs. The single instance is made by the first Register, and
 * areas leave through Unregister.
 */
#include "presentation/widgets/layout/SafeAreaController.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "presentation/widgets/layout/SafeArea.h"

namespace game {

DESCRIBE(SafeAreaController, Component) {}

static Handle<SafeAreaController> instance;

ON_RESET {
    instance = {};
}

SafeAreaController& SafeAreaController::Instance() {
    if (!instance) {
        const Handle<SceneObject> object = SceneObject::Create("SafeAreaController");
        object->KeepAcrossLoads();
        instance = object->AddComponent<SafeAreaController>();
    }
    return *instance;
}

void SafeAreaController::Register(Handle<SafeArea> area) {
    Instance()._areas.push_back(area);
}

void SafeAreaController::Unregister(Handle<SafeArea> area) {
    // Does not go through Instance, which would make a controller only to remove an area from it.
    if (instance) {
        std::erase(instance->_areas, area);
    }
}

void SafeAreaController::RefreshSafeArea() {
    // Recorded here, so that EachFrame sees each change once.
    _lastResolution = Screen::Size();
    _lastSafeArea = Screen::SafeArea();
    std::erase_if(_areas, [](const Handle<SafeArea>& area) { return !area; });
    // An index stays usable even if a refit adds an area to the list.
    for (size_t index = 0; index < _areas.size(); ++index) {
        _areas[index]->RefreshSafeArea();
    }
}

void SafeAreaController::WhenCreated() {
    RefreshSafeArea();
}

void SafeAreaController::EachFrame() {
    if (Screen::Size() != _lastResolution || Screen::SafeArea() != _lastSafeArea) {
        RefreshSafeArea();
    }
}

}
