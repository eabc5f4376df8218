/*
 * Either part may be missing from content; IsValid then rejects the page.
 */
#include "meta/diary/DiaryRecordData.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE(DiaryRecordData) {
    FIELD(Text).Optional();
    FIELD(Image).Optional();
}

}
