// The quest registry, the object spawners and the first family's fights belong beside the quests and the objects;
// until those are part of the build, the world runs without quests.
#include "modes/maze/effects/MazeAttackEffectPlayer.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeObject.h"

namespace game {

void Maze::CreateQuest(std::int32_t) {
    // TODO(feature): the maze's quests.
}

void Maze::CheckQuestObjectives() {
    // TODO(feature): the maze's quests.
    OnWorldChanged.Raise();
}

void Maze::StartHeroQuests() {
    // TODO(feature): the hero's own quests.
}

void Maze::DisposeHeroQuests() {
    // TODO(feature): the hero's own quests.
}

Handle<MazeObject> Maze::SpawnObject(const MazeBehaviourSpawner&, Vector3, Handle<engine::Transform>) {
    // TODO(feature): the arena objects' behaviour spawners.
    return nullptr;
}

void MazeAttackEffectPlayer::PlayAttack(Handle<MazeEnemy>, bool, Callback, Callback onCompleted) {
    // TODO(feature): the first family's enemies.
    if (onCompleted) {
        onCompleted();
    }
}

}
