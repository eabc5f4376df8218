#pragma once

#include "engine/scene/Component.h"
#include "presentation/localisation/SystemLanguage.h"

#include <optional>

namespace game {

class Text;

/// The time left of the maze's launch, written again when its whole seconds or the language change; "finished" in
/// its last second.
class MazeTimer final : public Component {
public:
    Handle<game::Text> TimerText;

private:
    void EachFrame() override;
    void Show(int remain);

    std::optional<int> _shownRemain;
    SystemLanguage _shownLanguage{};
};

}
