/*
 * Passes a press on the lab's menu button to the UI call that starts the lab.
 */
#include "modes/virus_lab/menu/VirusLabButtonDelegate.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"

namespace game {

DESCRIBE(VirusLabButtonDelegate, EventActiveByTimeButton::IDelegate) {}

void VirusLabButtonDelegate::OpenEvent() {
    UI::OpenVirusLab();
}

}
