/*
 * Registers the references of one selection tile; SelectAvatarUI fills the tile and switches its
 * marks.
 */
#include "meta/avatars/SelectAvatarIconUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(SelectAvatarIconUI, Component) {
    FIELD(Icon);
    FIELD(Locked);
    FIELD(IsNew);
    FIELD(Selected);
    FIELD(Applied);
    FIELD(SelectButton);
}

}
