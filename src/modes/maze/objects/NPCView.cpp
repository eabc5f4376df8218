/*
 * Declares the figure's links and places the quest arrow at its anchor, or at the figure itself
 * when it has none.
 */
#include "modes/maze/objects/NPCView.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/objects/MazeInteractionReceiver.h"

namespace game {

DESCRIBE(NPCView, Component) {
    FIELD(Npc).Optional();
    FIELD(InteractionReceiver).Optional();
    FIELD(QuestArrowAnchor).Optional();
}

Vector3 NPCView::QuestArrowPosition() const {
    return QuestArrowAnchor ? QuestArrowAnchor->Position() : GetTransform().Position();
}

}
