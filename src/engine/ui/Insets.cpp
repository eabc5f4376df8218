/*
 * Shrinks a rectangle by its four edge distances and turns those distances into JSON and back,
 * accepting three forms but writing just the four-number one.
 */
#include "engine/ui/Insets.h"

#include "engine/object/Error.h"
#include "engine/reflect/Json.h"

namespace engine {

Rect Insets::Inside(const Rect& rect) const {
    // Y grows upwards, so the origin moves by Bottom, not Top.
    return {rect.X + Left, rect.Y + Bottom, rect.Width - Total().X, rect.Height - Total().Y};
}

void Insets::ReadJson(const Json& json) {
    if (!json.IsNumber() && !(json.IsArray() && (json.Size() == 2 || json.Size() == 4))) {
        Throw("Expected one number, [horizontal, vertical] or [left, top, right, bottom]");
    }
    // The modulo repeats a pair: [10, 4] gives left and right 10, top and bottom 4.
    const auto side = [&](size_t index) { return (json.IsNumber() ? json : json.At(index % json.Size())).AsFloat(); };
    *this = {side(0), side(1), side(2), side(3)};
}

Json Insets::WriteJson() const {
    return Json::MakeArray({Left, Top, Right, Bottom});
}

}
