#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace game {

class ItemIconUI;
class Text;

/// A tile of the treasury: the reward, the level that reaches it and whether it is taken, locked or waiting.
class FrontierTreasuryItemUI final : public Component {
public:
    Handle<ItemIconUI> Item;
    Handle<Text> LevelText;
    Handle<SceneObject> CollectedMark;
    Handle<SceneObject> LockedMark;
    Handle<SceneObject> ClaimEffect;
};

}
