#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game::Cells {

/// One mutable value that several owners share, such as a result that a callback fills: `New<Cells::Ref<bool>>()`.
template <class T>
struct Ref final : virtual Object {
    T Value{};
};

}
