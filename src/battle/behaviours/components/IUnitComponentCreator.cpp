/*
 * A text entry "X" becomes an object whose $type is "X::Creator" if that type is found, otherwise
 * "X"; other values give a default Json.
 */
#include "battle/behaviours/components/IUnitComponentCreator.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(IUnitComponentCreator) {
    type.Shorthand([](const Json& value) {
        if (!value.IsText()) {
            return Json();
        }
        const std::string creator = value.AsText() + "::Creator";
        return Json::MakeObject({{"$type", TypeInfo::Find(creator) ? creator : value.AsText()}});
    });
}

}
