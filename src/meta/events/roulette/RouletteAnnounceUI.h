#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class RectTransform;
}

namespace game {

class Text;

/// A plate that tells one thing about the roulette, such as what a chip buys: its rectangle, a text, an icon and an
/// amount beside the icon. The template fills it; it does nothing by itself.
class RouletteAnnounceUI final : public Component {
public:
    Handle<engine::RectTransform> Rect;
    Handle<game::Text> Text;
    Handle<engine::Image> Icon;
    Handle<game::Text> AmountText;
};

}
