/*
 * Gives the hero an equipment item with its levels, or levels alone, and consumes the pick-up's
 * owner. Creator and spawner differ in where the view comes from, one already in the scene or a
 * fresh copy, and both fill the behaviour through MakeEquip. Once the game starts the view shows
 * the levels on offer; an interaction then succeeds at once, with no fight or wait.
 */
#include "modes/maze/arena_objects/MazeEquipBehaviour.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipmentItemConfig.h"
#include "modes/maze/arena_objects/MazeArenaObject.h"
#include "modes/maze/arena_objects/MazeViewEquip.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeEquipBehaviourCreator, MazeBehaviourCreator) {
    FIELD(View);
    FIELD(ItemConfig).Optional();
    FIELD(AddLevels);
    METHOD(RefreshLevelLabel);
}

DESCRIBE(MazeEquipBehaviourSpawner, MazeBehaviourSpawner) {
    FIELD(ViewTemplate);
    FIELD(EquipSprite).Optional();
    FIELD(ItemConfig).Optional();
    FIELD(AddLevels);
}

namespace {

// Shared by both makers so that the two set the same fields; view may be null, which leaves the
// pick-up usable but without a label.
Ref<MazeEquipBehaviour> MakeEquip(MazeArenaObject& owner, const Ref<EquipmentItemConfig>& item, int levels,
                                  const Handle<MazeViewEquip>& view) {
    const Ref<MazeEquipBehaviour> behaviour = New<MazeEquipBehaviour>();
    behaviour->Owner = Handle<MazeArenaObject>(&owner);
    behaviour->ItemConfig = item;
    behaviour->AddLevels = levels;
    behaviour->View = view;
    return behaviour;
}

}

void MazeEquipBehaviour::OnGameStarted() {
    if (View) {
        View->RefreshLevel(AddLevels);
    }
}

void MazeEquipBehaviour::Interact(MazeInteractionCompleted onCompleted) {
    MazeHero& hero = *Maze::Active->Hero;
    // The levels go along with the item or on their own, so exactly one of the two calls hands
    // them over.
    if (ItemConfig) {
        hero.AddEquip(ItemConfig, AddLevels);
    } else {
        hero.AddLevels(AddLevels);
    }
    if (Owner) {
        Owner->Consume();
    }
    // Reported after Consume, so the owner has already dealt with its cell when the hero hears of
    // it.
    onCompleted(true);
}

MazeBehaviourPair MazeEquipBehaviourCreator::Create(MazeArenaObject& owner) {
    const Handle<engine::SceneObject> viewObject =
        View ? Handle<engine::SceneObject>(&View->GetSceneObject()) : Handle<engine::SceneObject>{};
    LinkInteractionReceiver(owner, viewObject);
    return {MakeEquip(owner, ItemConfig, AddLevels, View), viewObject};
}

void MazeEquipBehaviourCreator::RefreshLevelLabel() {
    if (View) {
        View->RefreshLevel(AddLevels);
    }
}

MazeBehaviourPair MazeEquipBehaviourSpawner::Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const {
    const Handle<engine::Transform> under = parent ? parent : Handle<engine::Transform>(&owner.GetTransform());
    const Handle<MazeViewEquip> view = engine::Instantiate(ViewTemplate, under);
    if (EquipSprite) {
        view->SetSprite(EquipSprite);
    }
    const Handle<engine::SceneObject> viewObject(&view->GetSceneObject());
    LinkInteractionReceiver(owner, viewObject);
    return {MakeEquip(owner, ItemConfig, AddLevels, view), viewObject};
}

}
