#pragma once

#include "core/math/MinMax.h"

#include <string>

namespace game {

/// A localisation key, or a key pattern with {0} filled by a number drawn from its variants.
struct CompositeTextId {
    std::string TextId;
    bool HasVariants = false;
    MinMaxInt Variants;

    bool IsNotEmpty() const { return !TextId.empty(); }
    std::string GetRandomTextId() const;
    std::string GetRandomText() const;
};

}
