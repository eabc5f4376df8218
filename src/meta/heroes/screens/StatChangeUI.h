/*
 * Declares a row of one icon and two labels, filled together by a single call; formatting the
 * values is the caller's job.
 */
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Image;
class Label;
class Sprite;

}

namespace game {

/// One stat before and after a change.
class StatChangeUI final : public Component {
public:
    Handle<engine::Image> Icon;
    Handle<Label> From;
    Handle<Label> To;

    void SetTo(const Ref<engine::Sprite>& icon, const std::string& from, const std::string& to);
};

}
