#pragma once

#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

namespace ContentShorthands {

/// Short forms that the battle's interfaces share. A text names a kind that needs no fields, without its group:
/// "Flying". A list stands for the family's list kind, whose elements go into the given field.
Json Expand(const Json& value, std::string_view group, const char* listKind = nullptr, const char* listField = nullptr);

}

}
