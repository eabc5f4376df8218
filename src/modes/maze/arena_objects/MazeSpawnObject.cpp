// The world's spawn of an arena object from a behaviour spawner: the loot that running safes drop.

#include "engine/scene/SceneObject.h"
#include "modes/maze/arena_objects/MazeBehaviour.h"
#include "modes/maze/arena_objects/MazeObjectCommon.h"
#include "modes/maze/world/Maze.h"

namespace game {

Handle<MazeObject> Maze::SpawnObject(const MazeBehaviourSpawner& spawner, Vector3 position,
                                     Handle<engine::Transform> parent) {
    const Handle<engine::SceneObject> node = engine::SceneObject::Create("MazeObject", parent);
    node->GetTransform().SetPosition(position);
    const Handle<MazeObjectCommon> owner = node->AddComponent<MazeObjectCommon>();
    const MazeBehaviourPair pair = spawner.Spawn(*owner, {});
    owner->SetBehaviourAndView(pair.Behaviour, pair.View);
    RegisterPathBlocker(Handle<IMazePathBlocker>(owner.Get()));
    owner->OnGameStarted();
    return Handle<MazeObject>(owner.Get());
}

}
