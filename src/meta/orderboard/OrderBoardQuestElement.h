#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;

}

namespace game {

class Achievement;
class ProgressBar;
class Text;

/// One order as a line of the battle loading screen: its icon, progress and description.
class OrderBoardQuestElement final : public Component {
public:
    Handle<Image> Icon;
    Handle<game::ProgressBar> Progress;
    Handle<game::Text> ProgressText;  ///< Optional.
    Handle<game::Text> Text;

    void SetTo(const Achievement& achievement);
};

}
