/*
 * Copies an icon and two finished strings into the view; none of the handles is optional, so bind
 * them before calling SetTo.
 */
#include "meta/heroes/screens/StatChangeUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

DESCRIBE(StatChangeUI, Component) {
    FIELD(Icon);
    FIELD(From);
    FIELD(To);
}

void StatChangeUI::SetTo(const Ref<engine::Sprite>& icon, const std::string& from, const std::string& to) {
    Icon->SetSprite(icon);
    From->SetText(from);
    To->SetText(to);
}

}
