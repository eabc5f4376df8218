#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Image;
class Label;
class Sprite;

}

namespace game {

/// Gives a screen the icon of a view.
class IconUI final : public Component {
public:
    Handle<Image> Icon;
};

/// Gives a screen the icon and the text of a view.
class IconWithTextUI final : public Component {
public:
    Handle<Image> Icon;
    Handle<Label> Text;
};

/// A view of one text.
class TextUI final : public Component {
public:
    Handle<Label> Text;

    void SetText(std::string text);
};

/// A view of an icon and a text that are set together.
class TextWithIconUI final : public Component {
public:
    Handle<Image> Icon;
    Handle<Label> Text;

    void SetTo(Ref<Sprite> sprite, std::string text);
};

}
