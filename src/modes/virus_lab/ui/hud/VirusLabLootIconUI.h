#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Image;
class Sprite;
}

namespace game {

class Text;

/// An icon with an amount: loot over an enemy, an item in the carried bag.
class VirusLabLootIconUI final : public Component {
public:
    Handle<engine::Image> Icon;
    Handle<Text> Amount;

    void Init(const Ref<engine::Sprite>& icon, const std::string& amount);
};

}
