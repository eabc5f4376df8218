#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Label.h"
#include "presentation/widgets/GamepadWindow.h"
#include "presentation/widgets/InputLockOverlay.h"
#include "presentation/widgets/PointerClickHandler.h"

namespace game {

/// Opens a drawer on a forwarded click, closes it on a tap beside it, and shows the windows that a gamepad would see.
class GalleryDrawer final : public Component, public IPointerClickHandler {
public:
    Handle<PointerClickHandler> Opener;
    Handle<SceneObject> Drawer;
    Handle<RectTransform> Area;  ///< Locked while the drawer is open.
    Handle<Label> WindowNames;

    void OnPointerClick(PointerEvent&) override { SetOpen(true); }

private:
    void WhenStarted() override {
        Opener->Handler = this;
        _lock = InputLockOverlay::Create(Area, [self = Handle(this)] { self->SetOpen(false); });
    }

    void EachFrame() override {
        std::string names;
        for (const Handle<GamepadWindow>& window : GamepadWindow::Active()) {
            names += names.empty() ? "" : ", ";
            names += window->GetSceneObject().Name();
        }
        WindowNames->SetText(names);
    }

    void SetOpen(bool isOpen) {
        Drawer->SetActive(isOpen);
        _lock->SetLocked(isOpen);
    }

    Handle<InputLockOverlay> _lock;
};

DESCRIBE(GalleryDrawer, Component) {
    FIELD(Opener);
    FIELD(Drawer);
    FIELD(Area);
    FIELD(WindowNames);
}

}
