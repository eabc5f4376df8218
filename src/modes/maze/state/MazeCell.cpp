/*
 * Converts a cell to and from its saved JSON object, reading a coordinate that is not a number as
 * 0.
 */
#include "modes/maze/state/MazeCell.h"

#include "engine/reflect/Describe.h"

namespace game {

void MazeCell::ReadJson(const engine::Json& json) {
    X = static_cast<std::int32_t>(json["x"].IsNumber() ? json["x"].AsInteger() : 0);
    Y = static_cast<std::int32_t>(json["y"].IsNumber() ? json["y"].AsInteger() : 0);
}

engine::Json MazeCell::WriteJson() const {
    return engine::Json::MakeObject({{"x", X}, {"y", Y}});
}

}
