#pragma once

#include "engine/object/Statics.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

/// The one static Ref<T> of a class template, which has no .cpp for an ON_RESET. It is emptied with the other statics.
template <class T, class Owner>
Ref<T>& StaticRef() {
    static Ref<T> slot;
    [[maybe_unused]] static const bool resets = Statics::Register([] { slot = {}; });
    return slot;
}

}
