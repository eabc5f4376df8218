#pragma once

#include "engine/reflect/TypeInfo.h"

namespace engine {

class ScrollView;

}

namespace game {

namespace ScrollRectExtensions {

/// Scrolls to a child of the content. An index out of range means the nearest end.
void ScrollToChild(Handle<ScrollView> scroller, int elementIndex, bool vertical);

}

}
