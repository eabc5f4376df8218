#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>

namespace game::MailPopups {

/// Opens a popup of the mailbox from its template and calls onClosed when the popup is gone.
Handle<SceneObject> Open(const Handle<SceneObject>& popupTemplate, std::function<void()> onClosed = {});

}
