/*
 * Lists the fields that reflection handles for tables and float lookups.
 */
#include "core/values/VariablesTable.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(VariablesTable, Asset) {
    FIELD(Variables);
}

DESCRIBE(FloatValueFromTable, IFloatValue) {
    FIELD(Table).Optional();
    FIELD(Name);
}

}
