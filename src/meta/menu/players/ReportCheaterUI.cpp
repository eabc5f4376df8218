/*
 * Collects the reasons for a report and sends them with the target and the source. WhenCreated
 * wires the switches and Init resets the popup for one target; from then on Toggle keeps Selected,
 * the switch pictures and the send button in step. Send builds the request from Selected, reports
 * the same values to analytics and destroys the popup without waiting, so the server's answer is
 * handled by a static method.
 */
#include "meta/menu/players/ReportCheaterUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/Analytics.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/ShopMessages.h"
#include "presentation/localisation/Localization.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ButtonSwitch.h"

#include <algorithm>

namespace game {

DESCRIBE(ReportCheaterUI::Reason) {
    FIELD(Switch);
    FIELD(Id);
}

DESCRIBE(ReportCheaterUI, BehaviourWithPlayerProfile) {
    FIELD(Reasons);
    FIELD(SendButton);
    METHOD(Send);
    METHOD(Close);
}

namespace {

constexpr const char* UnknownSource = "Unknown";

// Puts ";" between ids and none at the ends: "a" and "b" give "a;b", a single "a" stays "a", and
// an empty list gives an empty text.
std::string Join(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        if (!text.empty()) {
            text += ";";
        }
        text += id;
    }
    return text;
}

}

void ReportCheaterUI::WhenCreated() {
    for (const Reason& reason : Reasons) {
        if (!reason.Switch) {
            continue;
        }
        // Nothing is chosen until the player chooses.
        reason.Switch->TurnOn(false);
        // The click callback owns copies of the handles and the id, so it does not depend on the
        // Reasons entry, and it does nothing once the popup is gone.
        const Handle<ReportCheaterUI> self(this);
        const Handle<ButtonSwitch> reasonSwitch = reason.Switch;
        const std::string id = reason.Id;
        reason.Switch->onClick().Add([self, reasonSwitch, id] {
            if (self) {
                self->Toggle(reasonSwitch, id);
            }
        });
    }
    SendButton->onClick().Add(this, &ReportCheaterUI::Send);
    SendButton->SetInteractable(!Selected.empty());
}

void ReportCheaterUI::Init(const std::string& playfabId, const std::string& source, std::function<void()> onSent) {
    PlayfabId = playfabId;
    Source = source.empty() ? UnknownSource : source;
    OnSent = std::move(onSent);
    GetSceneObject().SetActive(true);
    // The previous target's choice must go together with the switch pictures; clearing one alone
    // would show reasons that are not sent, or send reasons that are not shown.
    Selected.clear();
    for (const Reason& reason : Reasons) {
        if (reason.Switch) {
            reason.Switch->TurnOn(false);
        }
    }
    SendButton->SetInteractable(false);
}

void ReportCheaterUI::Toggle(const Handle<ButtonSwitch>& reasonSwitch, const std::string& reasonId) {
    const auto found = std::ranges::find(Selected, reasonId);
    // Absent from Selected means this tap turns the reason on, present means it turns it off. The
    // picture is then set from this result, so Selected stays the single source of truth.
    const bool selected = found == Selected.end();
    if (selected) {
        Selected.push_back(reasonId);
    } else {
        Selected.erase(found);
    }
    if (reasonSwitch) {
        reasonSwitch->TurnOn(selected);
    }
    SendButton->SetInteractable(!Selected.empty());
}

// Walks Reasons rather than Selected, so the text sent does not depend on the order of taps: with
// reasons a, b, c, tapping c and then a still yields a, c.
std::vector<std::string> ReportCheaterUI::OrderedSelection() const {
    std::vector<std::string> ordered;
    for (const Reason& reason : Reasons) {
        if (std::ranges::find(Selected, reason.Id) != Selected.end()) {
            ordered.push_back(reason.Id);
        }
    }
    return ordered;
}

void ReportCheaterUI::Send() {
    // The button is disabled without a choice, but Send is also exposed through DESCRIBE and can
    // be called without it.
    if (Selected.empty()) {
        return;
    }
    CheatReportRequest request;
    request.TargetId = PlayfabId;
    request.Reasons = Join(OrderedSelection());
    request.Source = Source;
    engine::Json parameters = engine::Json::MakeObject();
    parameters.Set("UserID", request.TargetId);
    parameters.Set("Reason", request.Reasons);
    parameters.Set("Source", request.Source);
    Analytics::SendEvent("ReportUser", parameters);
    // OnSent is copied into the callback because the popup, and its member with it, is destroyed
    // right after the request is made.
    Profile().Server().Requests().ReportCheater(
        request, [onSent = OnSent](const CheatReportResponse*, bool success) { OnReported(success, onSent); });
    // A hidden popup would stay on the popup stack and hold the queue and the back key: it goes.
    Destroy(GetSceneObject());
}

void ReportCheaterUI::OnReported(bool success, const std::function<void()>& onSent) {
    // The confirmation waits for the server: a report that did not arrive is not confirmed.
    if (!success) {
        return;
    }
    UI::ShowGlobalMessage(Localization::Get("profile.ui.report_sent"));
    if (onSent) {
        onSent();
    }
}

void ReportCheaterUI::Close() {
    Destroy(GetSceneObject());
}

}
