#include "presentation/widgets/ModalWindow.h"

#include "engine/camera/Camera.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "presentation/widgets/AndroidBackButton.h"

#include <algorithm>

namespace game {

DESCRIBE(ModalWindow, Component) {
    FIELD(ForceScreenSpaceOverlay);
    FIELD(CloseOnBack);
    FIELD(SortingOrder);
    METHOD(Close);
}

/// Oldest first. Refs, because the sorting order of a destroyed window still counts while it is listed.
static std::vector<Ref<ModalWindow>> Windows;
Handle<Camera> ModalWindow::ModalWindowCamera;

ON_RESET {
    Windows.clear();
    ModalWindow::ModalWindowCamera = {};
}

Handle<ModalWindow> ModalWindow::Active() {
    RemoveDestroyedWindows();
    return Windows.empty() ? nullptr : Windows.back();
}

void ModalWindow::RemoveDestroyedWindows() {
    while (!Windows.empty() && !Windows.back()) {
        Windows.pop_back();
    }
}

void ModalWindow::Close() {
    OnClose();
    std::erase(Windows, this);
    RemoveDestroyedWindows();
    Destroy(GetSceneObject());
}

void ModalWindow::HandleBackButton() {
    for (const Handle<CloseButton::IHandler>& handler : GetComponents<CloseButton::IHandler>()) {
        if (handler != this) {
            handler->Close();
            return;
        }
    }
    if (CloseOnBack) {
        Close();
    }
}

void ModalWindow::WhenCreated() {
    Windows.push_back(this);
    AndroidBackButton::Register({this, &ModalWindow::HandleBackButton});
    if (const auto canvas = GetComponent<Canvas>()) {
        ChooseCamera(*canvas);
        PlaceOnTop(*canvas);
    }
}

void ModalWindow::WhenDestroyed() {
    AndroidBackButton::Unregister({this, &ModalWindow::HandleBackButton});
}

void ModalWindow::ChooseCamera(Canvas& canvas) const {
    if (canvas.Mode() == CanvasMode::Overlay && !ForceScreenSpaceOverlay) {
        Log::Error("Set render mode ScreenSpaceCamera for " + GetSceneObject().Name());
        canvas.SetMode(CanvasMode::Camera);
    }
    if (!canvas.GetCamera()) {
        canvas.SetCamera(ModalWindowCamera ? ModalWindowCamera : Camera::Main());
    }
}

void ModalWindow::PlaceOnTop(Canvas& canvas) {
    constexpr int Step = 100;
    SortingOrder = Step;
    int highest = 0;
    for (const Ref<ModalWindow>& window : Windows) {
        highest = std::max(highest, window->SortingOrder);
    }
    SortingOrder += highest;
    canvas.SortingOrder = SortingOrder;
}

}
