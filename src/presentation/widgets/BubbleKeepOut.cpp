#include "modes/virus_lab/ui/hud/VirusLabBubbleKeepOut.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasSpace.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabBubbleKeepOut, Component) {
    FIELD(Above).Optional();
}

std::vector<Rect> VirusLabBubbleKeepOut::ScreenRects(bool above) {
    std::vector<Rect> rects;
    for (const VirusLabBubbleKeepOut* marked : Marked()) {
        if (marked->Above != above) {
            continue;
        }
        if (const std::optional<Rect> rect = engine::CanvasSpace::VisibleRect(marked->GetTransform())) {
            rects.push_back(*rect);
        }
    }
    return rects;
}

void VirusLabBubbleKeepOut::WhenEnabled() {
    Marked().push_back(this);
}

void VirusLabBubbleKeepOut::WhenDisabled() {
    std::erase(Marked(), this);
}

std::vector<VirusLabBubbleKeepOut*>& VirusLabBubbleKeepOut::Marked() {
    static std::vector<VirusLabBubbleKeepOut*> marked;
    return marked;
}

}
