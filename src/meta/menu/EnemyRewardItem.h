#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Label;

}

namespace game {

/// Holds the parts of a row that tells what an enemy yields; whatever fills it sets them directly.
class EnemyRewardItem final : public Component {
public:
    Handle<Image> Icon;
    Handle<Label> EnemyCaption;
    Handle<Label> EnemyAmount;
    Handle<Label> GoldAmount;
};

}
