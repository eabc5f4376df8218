/*
 * Small components that hold the widgets of a view. Some only expose their handles for callers to
 * fill, while others also pass new content on to the widgets.
 */
#include "core/components/display/ViewHolders.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(IconUI, Component) {
    FIELD(Icon);
}

DESCRIBE(IconWithTextUI, Component) {
    FIELD(Icon);
    FIELD(Text);
}

DESCRIBE(TextUI, Component) {
    FIELD(Text);
}

DESCRIBE(TextWithIconUI, Component) {
    FIELD(Icon);
    FIELD(Text);
}

void TextUI::SetText(std::string text) {
    Text->SetText(std::move(text));
}

void TextWithIconUI::SetTo(Ref<Sprite> sprite, std::string text) {
    // Neither handle is checked, so both must be assigned before the call.
    Icon->SetSprite(std::move(sprite));
    Text->SetText(std::move(text));
}

}
