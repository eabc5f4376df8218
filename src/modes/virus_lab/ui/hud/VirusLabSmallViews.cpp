// The small views of the lab's screen: the level-up text, the gene timer, the speech bubble that keeps inside the
// view, the loot icon and the exit and battle-pass buttons.
#include "engine/camera/Camera.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/virus_lab/battlepass/VirusLabPartBattlePass.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/ui/hud/VirusLabBattlePassButton.h"
#include "modes/virus_lab/ui/hud/VirusLabDialogBubbleUI.h"
#include "modes/virus_lab/ui/hud/VirusLabExitButton.h"
#include "modes/virus_lab/ui/hud/VirusLabGeneTimerUI.h"
#include "modes/virus_lab/ui/hud/VirusLabLevelUpTextUI.h"
#include "modes/virus_lab/ui/hud/VirusLabLootIconUI.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/BubbleKeepOut.h"
#include "presentation/widgets/Button.h"

#include <algorithm>
#include <array>

namespace game {

DESCRIBE(VirusLabLevelUpTextUI, Component) {
    FIELD(Text);
    FIELD(RiseSpeed);
    FIELD(LifeTime);
}

DESCRIBE(VirusLabGeneTimerUI, Component) {
    FIELD(Value);
}

DESCRIBE(VirusLabDialogBubbleUI, Component) {
    FIELD(Text);
    FIELD(Panel).Optional();
    FIELD(ViewMargin);
    FIELD(ButtonMargin).Optional();
}

DESCRIBE(VirusLabExitButton, Component) {
    FIELD(Button);
}

DESCRIBE(VirusLabBattlePassButton, Component) {
    FIELD(Button);
}

DESCRIBE(VirusLabLootIconUI, Component) {
    FIELD(Icon);
    FIELD(Amount);
}

void VirusLabLevelUpTextUI::SetLevels(std::int32_t levels) {
    Text->SetText(Localized("viruslab.hero.level_up", levels));
}

// With a life of 1.4 seconds the text is opaque until 0.7, half faded at 1.05 and gone at 1.4,
// having risen about 1.7 units at the default speed.
void VirusLabLevelUpTextUI::EachFrame() {
    const float dt = Time::Delta();
    _age += dt;
    Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + Vector3{0.0f, RiseSpeed * dt, 0.0f});
    const float fadeStart = LifeTime * 0.5f;
    // The second test keeps a life of 0 from dividing by zero; such a text is destroyed in its
    // first frame.
    if (_age > fadeStart && LifeTime > fadeStart) {
        const float alpha = Math::Clamp01(1.0f - (_age - fadeStart) / (LifeTime - fadeStart));
        Text->SetColor(Text->GetColor().WithAlpha(alpha));
    }
    if (_age >= LifeTime) {
        Destroy(&GetSceneObject());
    }
}

// --- Gene timer -----------------------------------------------------------------------------------------------------

void VirusLabGeneTimerUI::WhenStarted() {
    Refresh();
    _untilRefresh = 1.0f;
}

void VirusLabGeneTimerUI::EachFrame() {
    _untilRefresh -= Time::Delta();
    if (_untilRefresh > 0.0f) {
        return;
    }
    // Adding a second instead of setting it keeps the overshoot: a countdown at -0.02 goes on from
    // 0.98, so the refreshes do not drift. After a very long frame it refreshes on successive
    // frames until it has caught up.
    _untilRefresh += 1.0f;
    Refresh();
}

void VirusLabGeneTimerUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    VirusLabComponent& virusLab = Profile().VirusLab();
    // The battle pass is asked for its time only when the config has one; otherwise the text stays
    // as it was.
    if (!virusLab.Config() || !virusLab.Config()->BattlePass) {
        return;
    }
    const std::int32_t seconds = virusLab.BattlePass().MarkSecondsLeft();
    Value->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(seconds));
}

// --- Bubble and loot icon -------------------------------------------------------------------------------------------

void VirusLabDialogBubbleUI::SetText(const std::string& text) {
    Text->SetText(text);
}

// Returns the sideways move that brings the span inside the view. In a view from 0 to 10, a span
// from 8 to 12 gives -2 and one from -1 to 3 gives 1. A span wider than the view is aligned to the
// left edge, so the start of the text stays readable.
float VirusLabDialogBubbleUI::ShiftIntoView(float left, float right, float viewLeft, float viewRight) {
    if (left < viewLeft || right - left > viewRight - viewLeft) {
        return viewLeft - left;
    }
    if (right > viewRight) {
        return viewRight - right;
    }
    return 0.0f;
}

// Remembers the authored position before KeepInView moves the panel. Without a panel at this
// moment the flag stays false and the bubble is never shifted.
void VirusLabDialogBubbleUI::WhenStarted() {
    if (const Handle<engine::RectTransform> panel = PanelOrTextParent()) {
        _panelX = panel->AnchoredPosition().X;
        _panelY = panel->AnchoredPosition().Y;
        _hasPlacement = true;
    }
}

void VirusLabDialogBubbleUI::EachLateFrame() {
    KeepInView();
}

// An assigned panel wins; otherwise the text's parent is taken as the panel. Callers must handle
// an empty result.
Handle<engine::RectTransform> VirusLabDialogBubbleUI::PanelOrTextParent() const {
    if (Panel) {
        return Panel;
    }
    if (!Text) {
        return {};
    }
    const Handle<engine::Transform> parent = Text->GetTransform().Parent();
    return Cast<engine::RectTransform>(parent.Get());
}

void VirusLabDialogBubbleUI::KeepInView() {
    const Handle<engine::RectTransform> panel = PanelOrTextParent();
    const Handle<engine::Camera> camera = engine::Camera::Main();
    if (!_hasPlacement || !panel || !camera) {
        return;
    }
    // From the authored place each frame, so that the panel follows a speaker who walks back into the view.
    panel->SetAnchoredPosition({_panelX, _panelY});
    // The panel's size is read below: a new line lays it out now, an unchanged one keeps last frame's layout.
    engine::Layout::RebuildAll();
    const std::array<Vector3, 4> corners = panel->WorldCorners();
    // Viewport x runs from 0 at the left edge to 1 at the right. The margin is in world units and
    // narrows the view on both sides.
    const float viewLeft = camera->ViewportToWorldPoint({0.0f, 0.5f, 0.0f}).X + ViewMargin;
    const float viewRight = camera->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).X - ViewMargin;
    const float shift = ShiftIntoView(corners[0].X, corners[2].X, viewLeft, viewRight);
    if (shift != 0.0f) {
        const engine::Transform& space = panel->Parent() ? *panel->Parent() : GetTransform();
        // The shift is in world units, but the anchored position is in the parent's space.
        // Subtracting two converted points cancels the parent's origin and leaves its scale: under
        // a scale of 0.01, a shift of 1 becomes 100.
        const float localShift = space.InverseTransformPoint(corners[0] + Vector3{shift, 0.0f, 0.0f}).X -
                                 space.InverseTransformPoint(corners[0]).X;
        panel->SetAnchoredPosition({_panelX + localShift, panel->AnchoredPosition().Y});
    }
    // This comes last and measures the panel where the view shift left it, so keeping clear of
    // buttons takes precedence over staying in view.
    KeepClearOfButtons(*panel);
}

void VirusLabDialogBubbleUI::KeepClearOfButtons(engine::RectTransform& panel) {
    std::optional<Rect> box = engine::CanvasSpace::ScreenRect(panel);
    // Both sizes are divisors further down, so an empty box must leave here.
    if (!box || box->Width <= 0.0f || box->Height <= 0.0f) {
        return;
    }
    // The panel is seen upright and unturned, so its local size stands to its size on the screen as its shift does.
    const float down =
        BubbleKeepOut::ShiftBelow(*box, BubbleKeepOut::ScreenRects(true), engine::Screen::Size().Y, ButtonMargin);
    // The box takes the vertical move first, so the sideways search looks only at what it would
    // meet in its new place.
    box->Y += down;
    const float across = ShiftClearOf(*box, BubbleKeepOut::ScreenRects(false), ButtonMargin);
    if (down == 0.0f && across == 0.0f) {
        return;
    }
    // Converts screen pixels to panel units: a panel 200 units wide that covers 100 pixels has 2
    // units per pixel, so a move of 10 pixels becomes 20.
    const Vector2 localPerPixel{panel.Size().X / box->Width, panel.Size().Y / box->Height};
    panel.SetAnchoredPosition(panel.AnchoredPosition() + Vector2{across * localPerPixel.X, down * localPerPixel.Y});
}

// Finds a sideways move only; the box keeps its height on the screen. A box from 0 to 10 that
// meets an area from 8 to 20 with a margin of 1 moves by 8 - 1 - 10 = -3 and ends at 7, one margin
// short of the area.
float VirusLabDialogBubbleUI::ShiftClearOf(const Rect& box, const std::vector<Rect>& areas, float margin) {
    float shift = 0.0f;
    // Each turn clears one more area, so there are at most as many turns as areas.
    for (size_t turn = 0; turn < areas.size(); ++turn) {
        // Tested with the shift gathered so far, since leaving one area can push the box into the
        // next.
        const Rect moved{box.X + shift, box.Y, box.Width, box.Height};
        const auto met = std::find_if(areas.begin(), areas.end(),
                                      [&](const Rect& area) { return area.Expanded(margin).Overlaps(moved); });
        if (met == areas.end()) {
            break;
        }
        // The box leaves on the side its centre is already on, which is the shorter way out; equal
        // centres go left.
        const bool leftwards = met->Center().X >= moved.Center().X;
        shift += leftwards ? met->X - margin - moved.XMax() : met->XMax() + margin - moved.X;
    }
    return shift;
}

void VirusLabLootIconUI::Init(const Ref<engine::Sprite>& icon, const std::string& amount) {
    Icon->SetSprite(icon);
    Amount->SetText(amount);
}

// --- Buttons --------------------------------------------------------------------------------------------------------

void VirusLabExitButton::WhenStarted() {
    Button->onClick().Add(this, &VirusLabExitButton::Exit);
}

void VirusLabExitButton::Exit() {
    Game::OpenMainMenu(nullptr, true);
}

void VirusLabBattlePassButton::WhenStarted() {
    Button->onClick().Add(this, &VirusLabBattlePassButton::Open);
    // Without a battle there is no event to join, and the Refresh below sets the state once.
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnBattlePassChanged.Add(this, &VirusLabBattlePassButton::Refresh);
    }
    Refresh();
}

void VirusLabBattlePassButton::WhenDestroyed() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OnBattlePassChanged.Remove(this, &VirusLabBattlePassButton::Refresh);
    }
}

// The button's own object is switched, so while the pass is locked the battle's event is what can
// bring it back. That is why the subscription is held until the object is destroyed.
void VirusLabBattlePassButton::Refresh() {
    VirusLabComponent* virusLab = VirusLabComponent::Current();
    const bool unlocked =
        virusLab && virusLab->Config() && virusLab->Config()->BattlePass && virusLab->BattlePass().IsUnlocked();
    GetSceneObject().SetActive(unlocked);
}

void VirusLabBattlePassButton::Open() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OpenBattlePass();
    }
}

}
