/*
 * Runs the rating popup from the first tap to the destruction of its object. Like starts the
 * rating flow and leaves the closing to its callback, Dislike only uncovers the feedback panel,
 * and Feedback and Skip close at once. Like and Feedback store an answer in the preferences;
 * Dislike and Skip store none. The paths share AnalyticsSent, so the first result is the one
 * reported.
 */
#include "meta/menu/players/RateUsUI.h"

#include "engine/build_info/BuildInfo.h"
#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/analytics/Analytics.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/menu/UI.h"
#include "meta/menu/settings/SupportMail.h"
#include "meta/notifications/RateUs.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/profile/SaveRequests.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "platform/browser/Browser.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(RateUsUI, BehaviourWithPlayerProfile) {
    FIELD(FeedbackPanel);
    FIELD(RewardPanel);
    FIELD(GemsText);
    FIELD(GemsRewardEnabled);
    FIELD(GemsRewards);
    FIELD(LikeButton);
    FIELD(DisikeButton);
    FIELD(FeedbackButton);
    FIELD(SkipButton);
}

namespace {

constexpr const char* RateUsKey = "RateUs";
constexpr const char* GemsCollectedKey = "RateUsGemsCollected";
constexpr const char* RewardSource = "RateUs";

}

void RateUsUI::WhenCreated() {
    RewardPanel->SetActive(GemsRewardEnabled);
    GemsText->SetText(std::to_string(GemsRewards));
    LikeButton->onClick().Add(this, &RateUsUI::OnLike);
    DisikeButton->onClick().Add(this, &RateUsUI::OnDislike);
    FeedbackButton->onClick().Add(this, &RateUsUI::OnFeedback);
    SkipButton->onClick().Add(this, &RateUsUI::OnSkip);
}

void RateUsUI::MarkCompleted() {
    // The stored value is the campaign level at the moment of the answer, not a plain flag.
    Profile().Prefs().SetInt(RateUsKey, Profile().MainChain().Level());
}

void RateUsUI::SendCloseEventOnce(const std::string& result) {
    if (AnalyticsSent) {
        return;
    }
    // Set before sending, so Like followed by Skip while the rating is still open reports "Like"
    // alone.
    AnalyticsSent = true;
    Analytics::SendEvent("RateUsClose", Json::MakeObject({{"Result", result}}));
}

void RateUsUI::OnLike() {
    // The popup stays open until the rating answers, so a second tap must not launch another one.
    LikeButton->SetInteractable(false);
    MarkCompleted();
    SendCloseEventOnce("Like");
    const Handle<RateUsUI> self = this;
    // The reward settings are copied because the callback may run after the popup is destroyed;
    // self is needed there just for closing, and GrantGemsOnce is static for the same reason.
    const bool gemsEnabled = GemsRewardEnabled;
    const int gems = GemsRewards;
    RateUs::Launch(
        [self, gemsEnabled, gems](bool success) {
            if (success && gemsEnabled) {
                GrantGemsOnce(gems);
            }
            if (self) {
                Destroy(self->GetSceneObject());
            }
        },
        ServerConnectionConfig::Instance().UpdateUrl());
}

/// The reward of the first rating that went through; the prompt may answer after the popup is gone.
void RateUsUI::GrantGemsOnce(int gems) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // The profile is fetched anew and may be absent by now. A non-zero flag means the gems were
    // already granted.
    if (!profile || profile->Prefs().GetInt(GemsCollectedKey, 0) != 0) {
        return;
    }
    profile->Resources().AddGems(gems, RewardSource);
    profile->Prefs().SetInt(GemsCollectedKey, 1);
    UI::ShowRewards({New<GemsReward>(gems)});
}

void RateUsUI::OnDislike() {
    // Nothing is stored or sent yet: the next button decides between "Feedback" and
    // "DislikeAndSkip".
    FeedbackPanel->SetActive(true);
}

std::string RateUsUI::FeedbackAddress(const SupportMail::Facts& facts) {
    std::string subject = Localized("rate_us_subject", facts.PlayerId);
    // A spend of 1.0 or more puts "!" in front of the subject; 0.99 leaves it unchanged.
    if (facts.RealSpend >= 1.0) {
        subject.insert(0, "!");
    }
    std::string body = Localized("rate_us_body");
    body += "\n\n\n-----------\n";
    body += Localized("rate_us_subject_player_info", facts.PlayerId, facts.DeviceId, facts.Version);
    body += "\nServer: " + facts.ServerName + " " + facts.RegionName;
    // Subject and body are escaped because a raw "&", space or line break in them would break the
    // mailto query.
    return engine::Format("mailto:{0}?subject={1}&body={2}", facts.SupportEmail, SupportMail::EscapeComponent(subject),
                          SupportMail::EscapeComponent(body));
}

void RateUsUI::OnFeedback() {
    MarkCompleted();
    SendCloseEventOnce("Feedback");
    const std::string address = FeedbackAddress(SupportMail::Current(Profile(), engine::BuildInfo::Version()));
    SaveRequests::MakeProfileSnapshot(Profile());
    // The body names the device, by which accounts are found: only the recipient goes to the log.
    engine::Log::Info("[RateUs] Feedback mail to " + ServerConnectionConfig::Instance().SupportEmail);
    Browser::OpenUrl(address);
    Destroy(GetSceneObject());
}

void RateUsUI::Close() {
    OnSkip();
}

void RateUsUI::OnSkip() {
    // Close and the skip button both end here, possibly after another path has already destroyed
    // the object.
    if (GetSceneObject().IsDestroyed()) {
        return;
    }
    SendCloseEventOnce(FeedbackPanel->IsActiveSelf() ? "DislikeAndSkip" : "Skip");
    Destroy(GetSceneObject());
}

}
