#pragma once

#include "engine/scene/Component.h"

namespace game {

class ModalWindow;

/// Sits on the root of every panel of the modes list and knows the list's window.
class AlternativeModePanel : public Component {
public:
    Handle<game::ModalWindow> ModalWindow;

    void Init(Handle<game::ModalWindow> window) { ModalWindow = window; }
};

}
