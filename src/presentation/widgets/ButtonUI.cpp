#include "presentation/widgets/ButtonUI.h"

#include "engine/reflect/Describe.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(ButtonUI, Component) {
    FIELD(Button);
}

}
