#include "meta/heroes/screens/EquipMergeSortUI.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(EquipMergeSortUI, Component) {
    FIELD(Icon);
}

}
