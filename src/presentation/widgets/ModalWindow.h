#pragma once

#include "engine/object/Event.h"
#include "presentation/widgets/CloseButton.h"

namespace engine {

class Camera;
class Canvas;

}

namespace game {

/// A window that opens above those that are open already, and that the back key closes while it is on top.
class ModalWindow : public Component, public CloseButton::IHandler {
public:
    /// For a canvas without a camera; while it is empty, the main camera is used.
    static Handle<Camera> ModalWindowCamera;

    bool ForceScreenSpaceOverlay = false;  ///< Without it, an overlay canvas is an error and is given a camera.
    bool CloseOnBack = true;
    int SortingOrder = 0;  ///< Of its canvas: 200 for the first window, 100 more for each above it.
    Event<> OnClose;

    /// The top window, if any.
    static Handle<ModalWindow> Active();
    /// Drops the destroyed windows at the top of the stack.
    static void RemoveDestroyedWindows();

    /// Raises OnClose and destroys the window's object.
    void Close() override;
    /// Another CloseButton::IHandler on the window's object decides how it closes, whatever CloseOnBack says.
    void HandleBackButton();

protected:
    /// An override calls these.
    void WhenCreated() override;
    void WhenDestroyed() override;

private:
    void ChooseCamera(Canvas& canvas) const;
    void PlaceOnTop(Canvas& canvas);
};

}
