#include "presentation/widgets/SystemMessageUI.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SizeFitter.h"
#include "presentation/widgets/AndroidBackButton.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(SystemMessageUI, Component) {
    FIELD(YesText);
    FIELD(NoText);
    FIELD(MessageText);
    FIELD(CaptionText);
    FIELD(YesButton);
    FIELD(NoButton);
    FIELD(BackBlocker).Optional();
    FIELD(DropdownPanel).Optional();
    FIELD(Dropdown).Optional();
    FIELD(BannerImage).Optional();
    METHOD(Close);
    METHOD(ActiveBackBlocker);
}

namespace {

constexpr int MaxSortingOrder = 10001;

Handle<SystemMessageUI> TemplateFor(const SystemMessageUI::Message& message) {
    if (message.CustomUI) {
        return message.CustomUI;
    }
    const char* name =
        message.Banner ? SystemMessageUI::MessageBoxWithBannerTemplateName : SystemMessageUI::MessageBoxTemplateName;
    return Templates::Require(name)->GetComponent<SystemMessageUI>();
}

}

Handle<SystemMessageUI> SystemMessageUI::CurrentBox;

ON_RESET {
    SystemMessageUI::CurrentBox = {};
}

Handle<SystemMessageUI> SystemMessageUI::Show(const Message& message) {
    const Handle<SystemMessageUI> box = Instantiate(TemplateFor(message));
    box->GetSceneObject().KeepAcrossLoads();
    box->SetUpCanvas(message.UseMaxSortingOrder);
    if (box->BannerImage && message.Banner) {
        box->BannerImage->SetSprite(message.Banner);
    }
    box->SetUpDropdown(message);
    box->SetUpTexts(message);
    box->SetUpButtons(message);
    CurrentBox = box;
    return box;
}

Handle<SystemMessageUI> SystemMessageUI::Show(std::string mainText, std::string yesText, Callback onCloseAction) {
    return Show(
        {.MainText = std::move(mainText), .OkButtonText = std::move(yesText), .YesAction = std::move(onCloseAction)});
}

Handle<SystemMessageUI> SystemMessageUI::Show(std::string mainText, std::string yesText, std::string noText,
                                              Callback onYesAction, Callback onNoAction) {
    return Show({
        .MainText = std::move(mainText),
        .OkButtonText = std::move(yesText),
        .NoButtonText = std::move(noText),
        .YesAction = std::move(onYesAction),
        .NoCloseAction = std::move(onNoAction),
    });
}

Handle<SystemMessageUI> SystemMessageUI::Show(std::string mainText, std::vector<std::string> dropBoxVariants,
                                              std::string yesCloseText,
                                              std::function<void(int)> yesCloseDropBoxAction) {
    return Show({
        .MainText = std::move(mainText),
        .OkButtonText = std::move(yesCloseText),
        .NoCloseAction = [] {},
        .DropBox = std::move(dropBoxVariants),
        .YesDropboxCloseAction = std::move(yesCloseDropBoxAction),
        .UseMaxSortingOrder = false,
    });
}

Handle<SystemMessageUI> SystemMessageUI::ShowWithoutCloseOnYesButton(std::string mainText,
                                                                     std::string yesBeforeActionText,
                                                                     std::string yesAfterActionText,
                                                                     std::string closeText, Callback yesNoCloseAction,
                                                                     Callback noCloseAction) {
    return Show({
        .MainText = std::move(mainText),
        .OkButtonText = std::move(yesBeforeActionText),
        .NoButtonText = std::move(closeText),
        .YesAction = std::move(yesNoCloseAction),
        .NoCloseAction = std::move(noCloseAction),
        .CloseAfterYesAction = false,
        .AfterActionYesText = std::move(yesAfterActionText),
    });
}

void SystemMessageUI::YesClick() {
    if (YesAction) {
        YesAction();
    }
    if (YesDropBoxAction) {
        YesDropBoxAction(Dropdown->Value());
    }
    if (CloseAfterYesAction) {
        Close();
    } else {
        YesText->SetText(YesAfterActionString);
    }
}

void SystemMessageUI::NoClick() {
    if (NoAction) {
        NoAction();
    }
    Close();
}

void SystemMessageUI::Close() {
    Destroy(GetSceneObject());
}

void SystemMessageUI::HandleBackButton() {
    if (NoAction) {
        NoClick();
    } else {
        YesClick();
    }
}

void SystemMessageUI::ActiveBackBlocker() {
    if (BackBlocker) {
        BackBlocker->SetInteractable(true);
    }
}

void SystemMessageUI::WhenCreated() {
    YesButton->onClick().Add(this, &SystemMessageUI::YesClick);
    NoButton->onClick().Add(this, &SystemMessageUI::NoClick);
    if (BackBlocker) {
        BackBlocker->onClick().Add(this, &SystemMessageUI::Close);
    }
}

/// The box is drawn above every window, also above those that open after it.
void SystemMessageUI::WhenEnabled() {
    AndroidBackButton::RegisterAboveAll({this, &SystemMessageUI::HandleBackButton});
}

void SystemMessageUI::WhenDisabled() {
    AndroidBackButton::Unregister({this, &SystemMessageUI::HandleBackButton});
}

void SystemMessageUI::SetUpCanvas(bool useMaxSortingOrder) {
    const auto canvas = GetComponent<Canvas>();
    if (!canvas) {
        Log::Error("The message box's scene object has no canvas");
    } else if (useMaxSortingOrder) {
        canvas->SortingOrder = MaxSortingOrder;
    }
}

void SystemMessageUI::SetUpTexts(const Message& message) {
    CaptionText->SetText(message.Caption);
    CaptionText->SetActive(!message.Caption.empty());
    MessageText->SetText(message.MainText);
    const auto fitter = MessageText->GetComponent<SizeFitter>();
    if (fitter && !message.MainText.empty()) {
        fitter->Fit(Axis::Vertical);
    }
}

void SystemMessageUI::SetUpDropdown(const Message& message) {
    if (!DropdownPanel) {
        return;
    }
    if (!message.DropBox.empty()) {
        Dropdown->SetOptions(message.DropBox);
        Dropdown->SetValue(0);
        YesDropBoxAction = message.YesDropboxCloseAction;
    }
    DropdownPanel->SetActive(!message.DropBox.empty());
}

void SystemMessageUI::SetUpButtons(const Message& message) {
    NoAction = message.NoCloseAction;
    if (NoAction) {
        NoText->SetText(message.NoButtonText);
    }
    NoButton->SetActive(NoAction != nullptr);
    YesText->SetText(message.OkButtonText);
    YesAction = message.YesAction;
    YesAfterActionString = message.AfterActionYesText;
    CloseAfterYesAction = message.CloseAfterYesAction;
}

}
