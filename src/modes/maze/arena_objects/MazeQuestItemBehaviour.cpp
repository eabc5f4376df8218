/*
 * Makes quest items for a cell and handles taking them. A creator uses a view it already holds,
 * while a spawner instantiates one from a template; both go through MakeQuestItem, which picks the
 * icon, ties the behaviour to its owner and links the view. Interact then plays the fly effect,
 * consumes the owner, reports the item and lets the hero speak.
 */
#include "modes/maze/arena_objects/MazeQuestItemBehaviour.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/arena_objects/MazeArenaObject.h"
#include "modes/maze/arena_objects/MazeViewReward.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/ui/MazeUI.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeQuestItemBehaviourCreator, MazeBehaviourCreator) {
    FIELD(View);
    FIELD(HeroSpeech);
}

DESCRIBE(MazeQuestItemBehaviourSpawner, MazeBehaviourSpawner) {
    FIELD(ViewTemplate);
    FIELD(HeroSpeech);
}

namespace {

/// The picture the view stands with: the arena's quest item when it names one, else the view's own.
Ref<engine::Sprite> DressQuestItem(MazeArenaObject& owner, const Handle<MazeViewReward>& view) {
    // The arena's icon wins over the view's sprite and is also returned, so the item on the cell
    // and the one that flies up look the same.
    const Ref<engine::Sprite>& arenaIcon = owner.Arena().QuestItemIcon;
    if (arenaIcon) {
        if (view) {
            view->SetSprite(arenaIcon);
        }
        return arenaIcon;
    }
    // Without a view or a renderer the icon is empty.
    return view && view->Renderer ? view->Renderer->Sprite : Ref<engine::Sprite>{};
}

MazeBehaviourPair MakeQuestItem(MazeArenaObject& owner, const Handle<MazeViewReward>& view, const std::string& speech) {
    const Ref<MazeQuestItemBehaviour> behaviour = New<MazeQuestItemBehaviour>();
    behaviour->Icon = DressQuestItem(owner, view);
    behaviour->Owner = Handle<MazeArenaObject>(&owner);
    behaviour->HeroSpeech = speech;
    // A missing view gives an empty handle, and the behaviour is still created.
    const Handle<engine::SceneObject> viewObject =
        view ? Handle<engine::SceneObject>(&view->GetSceneObject()) : Handle<engine::SceneObject>{};
    LinkInteractionReceiver(owner, viewObject);
    return {behaviour, viewObject};
}

}

void MazeQuestItemBehaviour::Interact(MazeInteractionCompleted onCompleted) {
    Maze& maze = *Maze::Active;
    // Taken before Consume, while the object is still in place; without an owner the effect starts
    // from the zero vector.
    const Vector3 flyFrom = Owner ? Owner->FlyFxPosition() : Vector3{};
    if (maze.MazeUI) {
        maze.MazeUI->ShowQuestItemFlyEffect(Icon, 1, flyFrom);
    }
    if (Owner) {
        Owner->Consume();
    }
    // Reported after Consume, so the owner's own state has already changed when the item is
    // counted.
    maze.OnEntityCollected(MazeCollectEntityType::QuestItem);
    // An empty key means the hero stays silent.
    if (!HeroSpeech.empty() && maze.Hero) {
        maze.Hero->ShowSpeech(Localized(HeroSpeech));
    }
    onCompleted(true);
}

MazeBehaviourPair MazeQuestItemBehaviourCreator::Create(MazeArenaObject& owner) {
    return MakeQuestItem(owner, View, HeroSpeech);
}

MazeBehaviourPair MazeQuestItemBehaviourSpawner::Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const {
    // Without a parent the view hangs under the owner itself, as for objects made by
    // Maze::SpawnObject, which passes none.
    const Handle<engine::Transform> under = parent ? parent : Handle<engine::Transform>(&owner.GetTransform());
    return MakeQuestItem(owner, engine::Instantiate(ViewTemplate, under), HeroSpeech);
}

}
