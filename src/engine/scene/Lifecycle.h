#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace engine {

/// Takes components through their life: creation, enabling, start, the ticks of each frame, and destruction.
/// It holds plain pointers for the length of a call, which is sound because memory is freed only between frames.
class Lifecycle {
public:
    /// Brings the inherited active flags below the objects up to date, then runs the callbacks that follow from it.
    static void RefreshActivity(std::span<SceneObject* const> objects);
    static void RefreshActivity(SceneObject& object);
    /// Runs whichever of WhenCreated, WhenEnabled and WhenDisabled the component is due.
    static void Refresh(Component& component);
    /// Lets objects that were being put together come to life, all in one batch.
    static void Wake(std::span<SceneObject* const> objects);

    static void RunStarts();
    static void RunFixedStep();
    static void RunFrame();
    static void RunLateFrame();
    static void RunEndOfFrame();
    static void TellAppPaused(bool paused);
    static void TellAppQuits();

    /// Takes the component off the list of a moment that it does not override.
    static void Excuse(Component& component, int tick);

    static void DestroyLater(Handle<SceneItem> item, float delay);
    static void DestroyDue();
    static void DestroyNow(SceneItem& item);
    /// Destroys all but the templates and the objects that are kept across loads.
    static void UnloadScene();
    static void DestroyEverything();

private:
    static void SpreadActivity(SceneObject& object);
    static void SortByOrder(std::span<Component*> components);
    static void Enlist(Component& component);
    static void Delist(Component& component, int tick);
    static void RunTick(int tick, void (Component::*callback)());
    static void Retire(Component& component);
    static bool RetireBelow(SceneObject& object);
    static void DestroyObjects(std::span<SceneObject* const> objects);
    static void DestroyRoots(bool (*isChosen)(const SceneObject&));
};

}
