/*
 * Activates a label's scene object before giving the label its text.
 */
#include "meta/menu/TextExtensions.h"

#include "engine/ui/Label.h"

namespace game::TextExtensions {

void SetTextAndEnable(engine::Label& label, const std::string& text) {
    label.GetSceneObject().SetActive(true);
    label.SetText(text);
}

}
