#pragma once

#include "engine/reflect/Asset.h"

#include <string>

namespace game {

/// A configuration asset that goes by an id: the last part of its name, "Gold" for "Resources/Gold".
class AbstractConfig : public Asset {
public:
    std::string Id() const;
};

}
