#pragma once

#include "engine/object/Handle.h"
#include "engine/object/Object.h"

#include <functional>

namespace engine {
class SceneObject;
class Transform;
}

namespace game {

class MazeArenaObject;
class MazeBehaviour;

/// What the hero calls when an interaction is over: true when something happened.
using MazeInteractionCompleted = std::function<void(bool)>;

/// A behaviour with the scene object of its view.
struct MazeBehaviourPair {
    Ref<MazeBehaviour> Behaviour;
    Handle<engine::SceneObject> View;
};

/// The content of a plain arena object: an enemy to fight, a pick-up, a reward. It consumes its owner when its
/// content is taken.
class MazeBehaviour : public virtual Object {
public:
    Handle<MazeArenaObject> Owner;

    virtual void OnGameStarted() {}
    virtual void Dispose() {}
    virtual int PathBlockerLevel() const { return 0; }
    virtual bool CanInteract() const = 0;
    virtual void Interact(MazeInteractionCompleted onCompleted) = 0;
};

/// Makes a behaviour on a view that already stands in the scene.
class MazeBehaviourCreator : public virtual Object {
public:
    virtual MazeBehaviourPair Create(MazeArenaObject& owner) = 0;
};

/// Makes a behaviour on a new copy of a view template.
class MazeBehaviourSpawner : public virtual Object {
public:
    /// Under the owner itself when no parent is given.
    virtual MazeBehaviourPair Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const = 0;
};

/// Points the first interaction receiver under the view at the owner, when the owner can be used by the hero.
void LinkInteractionReceiver(MazeArenaObject& owner, const Handle<engine::SceneObject>& view);

}
