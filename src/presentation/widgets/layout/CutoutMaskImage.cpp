/*
 * Asks for an inverted mask test, unless its own object carries a Mask.
 */
#include "presentation/widgets/layout/CutoutMaskImage.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Mask.h"

namespace game {

DESCRIBE(CutoutMaskImage, Image) {}

bool CutoutMaskImage::InvertsMask() const {
    return Inverse && !GetComponent<Mask>();
}

}
