/*
 * Stands between the game and two replaceable parties: the handler, which sets the rules and may
 * ask the player, and the agent, which loads and shows the ads. A show passes from OnShowAds
 * through the handler into Start, which leaves a marker in the preferences, starts the agent and
 * removes the marker when the agent reports back. A marker that is still there in a later run
 * names an ad that was cut off, and GetDataForRestore hands it out.
 */
#include "meta/ads/Ads.h"

#include "engine/object/Statics.h"
#include "engine/storage/Preferences.h"
#include "meta/ads/BaseAds.h"

namespace game {

Ref<IAdsHandler> Ads::Handler = New<DummyAdsHandler>();

namespace {

Handle<BaseAds> agent;

}

ON_RESET {
    Ads::Handler = New<DummyAdsHandler>();
    Ads::ShowedAdsCount = 0;
    Ads::ShowInProgress = false;
    Ads::OnCantShowAdsMessage.Clear();
    agent = {};
}

void Ads::SetHandler(Ref<IAdsHandler> handler) {
    // A null handler becomes the dummy one, because the other methods call Handler without a
    // check.
    Handler = handler ? std::move(handler) : New<DummyAdsHandler>();
}

BaseAds* Ads::Agent() {
    return agent.Get();
}

bool Ads::SkipAds() {
    return Handler->IsAdsDisabled();
}

bool Ads::Inited() {
    return Agent() != nullptr;
}

void Ads::Init(BaseAds& newAgent) {
    agent = &newAgent;
}

bool Ads::CanLoadInterstitial() {
    return Handler->CanLoadInterstitial();
}

void Ads::ShowDebugger() {
    if (BaseAds* current = Agent()) {
        current->ShowDebugger();
    }
}

int Ads::ShowedAdsCountForPreviousDay() {
    BaseAds* current = Agent();
    return current ? current->GetCountForPreviousDay() : 0;
}

bool Ads::CanShowAds(bool showMessageIfCant, bool interstitial) {
    if (SkipAds()) {
        // With ads disabled an interstitial is simply left out, but any other ad counts as
        // available, since OnShowAds then reports success at once.
        return !interstitial;
    }
    if (interstitial && !Handler->CanShowInterstitial()) {
        return false;
    }
    BaseAds* current = Agent();
    if (current && current->CanShowAds(interstitial)) {
        return true;
    }
    if (showMessageIfCant) {
        Handler->OnShowMessageNoAds();
        OnCantShowAdsMessage.Raise();
    }
    return false;
}

bool Ads::Load(bool interstitial) {
    if (SkipAds() || (interstitial && !Handler->CanShowInterstitial())) {
        return false;
    }
    BaseAds* current = Agent();
    if (!current) {
        return false;
    }
    // Comes before the check, so that an ad which is ready by now is not loaded again.
    current->RefreshReady();
    if (current->CanShowAds(interstitial)) {
        return true;
    }
    return current->Load(interstitial);
}

// onCompleted is required, while onBeforeShow may be empty. Where no ad can run, onBeforeShow is
// still called before onCompleted, so the caller sees the same order as with an ad.
void Ads::OnShowAds(const std::string& id, std::function<void(bool)> onCompleted,
                    const std::optional<std::string>& payload, std::function<void()> onBeforeShow, bool interstitial) {
    if (SkipAds()) {
        if (onBeforeShow) {
            onBeforeShow();
        }
        onCompleted(true);
        return;
    }
    if (!CanShowAds(false, interstitial)) {
        if (onBeforeShow) {
            onBeforeShow();
        }
        onCompleted(false);
        return;
    }
    ShowInProgress = false;
    // The marker is written only when the ad really starts: a declined confirmation must leave nothing to restore.
    Handler->ShowAds(interstitial, [id, onCompleted, payload, onBeforeShow, interstitial] {
        Start(id, payload, onCompleted, onBeforeShow, interstitial);
    });
}

void Ads::Start(const std::string& id, const std::optional<std::string>& payload, std::function<void(bool)> onCompleted,
                std::function<void()> onBeforeShow, bool interstitial) {
    if (onBeforeShow) {
        onBeforeShow();
    }
    BaseAds* current = Agent();
    if (!current) {
        // The agent went away while the player was asked: no ad runs, and the caller hears so.
        onCompleted(false);
        return;
    }
    // Written and flushed before the ad starts, so that it survives if the process ends during the
    // ad.
    WriteRestoreMarker(id, payload);
    ShowInProgress = true;
    current->Show(
        id,
        [onCompleted](bool result) {
            if (result) {
                ++ShowedAdsCount;
            }
            // From here on the caller deals with the result itself, so nothing may be left to
            // restore.
            ClearRestoreMarker();
            onCompleted(result);
            ShowInProgress = false;
        },
        interstitial);
}

// An id "chest" with payload "5" is stored as "chest:5"; without a payload, or with an empty one,
// it is just "chest".
void Ads::WriteRestoreMarker(const std::string& id, const std::optional<std::string>& payload) {
    const bool hasPayload = payload.has_value() && !payload->empty();
    Preferences::SetString(StartedAdsKey, hasPayload ? id + ":" + *payload : id);
    Preferences::Flush();
}

void Ads::ClearRestoreMarker() {
    Preferences::DeleteKey(StartedAdsKey);
    Preferences::Flush();
}

std::optional<std::string> Ads::GetDataForRestore() {
    // While an ad runs, the marker belongs to it and is no sign of an interruption.
    if (ShowInProgress) {
        return std::nullopt;
    }
    if (!Preferences::HasKey(StartedAdsKey)) {
        return std::nullopt;
    }
    std::string marker = Preferences::GetString(StartedAdsKey);
    // Deleted as it is read, so that one interrupted ad is restored only once.
    Preferences::DeleteKey(StartedAdsKey);
    return marker;
}

}
