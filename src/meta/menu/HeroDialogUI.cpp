/*
 * Plays a queue of lines through one shared dialog, which is created on the first Show and reused
 * while it lives. Show fills the queue and DoShow takes its first line; each Hide then takes
 * another until the queue is empty, after which Hide may start the closing animation. DoHide ends
 * the run by switching the object off and calling the stored action.
 */
#include "meta/menu/HeroDialogUI.h"

#include "engine/animation/Animator.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(HeroDialogUI::Message) {
    FIELD(Hero);
    FIELD(Text);
}

DESCRIBE(HeroDialogUI, Component) {
    FIELD(HeroIcon);
    FIELD(HeroText);
    FIELD(CanHideAfterSeconds);
    FIELD(Animator);
    METHOD(Hide);
    METHOD(AllowHide);
    METHOD(DoHide);
}

ON_RESET {
    HeroDialogUI::Instance = {};
}

void HeroDialogUI::Show(const Message& message, Callback onHidden) {
    Show(std::vector<Message>{message}, std::move(onHidden));
}

void HeroDialogUI::Show(const std::vector<Message>& messages, Callback onHidden) {
    if (messages.empty()) {
        Throw("A hero's dialog needs a line at least");
    }
    if (!Instance) {
        Instance = Instantiate(UI::Config().UI.HeroDialog);
    }
    Instance->Messages = messages;
    Instance->DoShow();
    Instance->OnHidden = std::move(onHidden);
}

void HeroDialogUI::Hide() {
    // Queued lines advance whatever CanHide says. With three messages, DoShow shows the first, two
    // calls of Hide show the others, and the next one closes if CanHide is set.
    if (!Messages.empty()) {
        const Message next = Messages.front();
        Messages.erase(Messages.begin());
        ShowMessage(next);
        Animator->SetTrigger("Next");
        return;
    }
    if (CanHide) {
        Animator->SetTrigger("Hide");
        // Further taps do nothing until AllowHide runs again.
        CanHide = false;
    }
}

void HeroDialogUI::AllowHide() {
    CanHide = true;
}

void HeroDialogUI::DoHide() {
    GetSceneObject().SetActive(false);
    // The action is taken out before it runs, so it can call Show and store a new one without
    // losing it.
    const Callback hidden = std::exchange(OnHidden, {});
    if (hidden) {
        hidden();
    }
}

/// Switching the object off and on again restarts its appearance.
void HeroDialogUI::DoShow() {
    const Message first = Messages.front();
    Messages.erase(Messages.begin());
    CanHide = false;
    Animator->ResetTrigger("Next");
    Animator->ResetTrigger("Hide");
    GetSceneObject().SetActive(false);
    GetSceneObject().SetActive(true);
    ShowMessage(first);
}

void HeroDialogUI::ShowMessage(const Message& message) {
    HeroIcon->SetSprite(message.Hero);
    HeroText->SetText(Localized(message.Text));
}

}
