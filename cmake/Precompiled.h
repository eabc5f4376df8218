// What nearly every source file includes, compiled once. Sources still include what they use.

#include <algorithm>
#include <array>
#include <cmath>
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"
#include "engine/object/Error.h"
#include "engine/object/Event.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Asset.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
