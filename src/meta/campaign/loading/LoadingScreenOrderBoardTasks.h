#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace game {

class OrderBoardQuestElement;

/// The orders that the coming battle can advance, as lines of the loading screen. The screen reveals the filled
/// lines one by one; they start hidden.
class LoadingScreenOrderBoardTasks final : public Component {
public:
    /// The line copied for each further order; it is also the first line.
    Handle<OrderBoardQuestElement> ElementRef;
    Handle<SceneObject> Root;
    std::vector<Handle<OrderBoardQuestElement>> Elements;

    const std::vector<Handle<OrderBoardQuestElement>>& ActiveElements() const { return Active; }
    /// Fills a line for each order still open that is shown before a battle, as many as the board allows; gives their
    /// number.
    int Refresh();

private:
    std::vector<Handle<OrderBoardQuestElement>> Active;

    Handle<OrderBoardQuestElement> ElementAt(size_t index);
};

}
