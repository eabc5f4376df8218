/*
 * Keeps the player's privacy answers and decides when the game may go on and whether data may be
 * collected. Signals from the ad mediation arrive through SetGDPR and UpdateConsentFromCmp, and
 * the age gate supplies the rest where an age is needed. Answers are stored in preferences, while
 * the raw signals live only for the session. Each change of the answers from these sources is
 * written out before OnConsentChanged is raised, so listeners read the new state.
 */
#include "meta/analytics/CheckAgreements.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"
#include "meta/ads/mediation/AdMediationSdk.h"
#include "meta/analytics/AgeGateUI.h"

namespace game {

// For these flags, being set matters as well as the value: an unset GDPR makes Completed wait, and
// an unset CoppaControl means that the age has not been asked.
PlayerPrefsBool CheckAgreements::COPPA("Agreements_COPPA", false);
PlayerPrefsBool CheckAgreements::GDPR("Agreements_GDPR", false);
PlayerPrefsBool CheckAgreements::CanCollectData("Agreements_CollectData", true);
PlayerPrefsBool CheckAgreements::CoppaControl("Agreements_CoppaControl", false);
PlayerPrefsString CheckAgreements::Country("Agreements_Country");
// The text of the last state handed out by TryGetStateToReport, kept to spot changes.
PlayerPrefsString CheckAgreements::ReportedState("Agreements_Reported");

// Zero means that the wait has not begun.
float CheckAgreements::GdprWaitStartTime = 0.0f;
int CheckAgreements::CoppaAge = -1;
// The last raw signals, where unset means no answer. They are used for reporting, not for
// decisions.
std::optional<bool> CheckAgreements::MaxIsGdpr;
std::optional<bool> CheckAgreements::MaxHasConsent;
std::optional<bool> CheckAgreements::MaxDoNotSell;
bool CheckAgreements::HasMaxSignals = false;
Handle<AgeGateUI> CheckAgreements::AgeGate;
Event<> CheckAgreements::OnConsentChanged;

ON_RESET {
    CheckAgreements::COPPA = PlayerPrefsBool("Agreements_COPPA", false);
    CheckAgreements::GDPR = PlayerPrefsBool("Agreements_GDPR", false);
    CheckAgreements::CanCollectData = PlayerPrefsBool("Agreements_CollectData", true);
    CheckAgreements::CoppaControl = PlayerPrefsBool("Agreements_CoppaControl", false);
    CheckAgreements::Country = PlayerPrefsString("Agreements_Country");
    CheckAgreements::ReportedState = PlayerPrefsString("Agreements_Reported");
    CheckAgreements::GdprWaitStartTime = 0.0f;
    CheckAgreements::CoppaAge = -1;
    CheckAgreements::MaxIsGdpr.reset();
    CheckAgreements::MaxHasConsent.reset();
    CheckAgreements::MaxDoNotSell.reset();
    CheckAgreements::HasMaxSignals = false;
    CheckAgreements::AgeGate = {};
    CheckAgreements::OnConsentChanged = {};
}

namespace {

bool IsCoppaCountry(const std::string& country) {
    return country == "US" || country == "GB";
}

std::string OptionalText(const std::optional<bool>& value) {
    if (!value) {
        return "NotSet";
    }
    return *value ? "True" : "False";
}

std::string GeographyText(const std::optional<bool>& isGdpr) {
    if (!isGdpr) {
        return "Unknown";
    }
    return *isGdpr ? "Gdpr" : "Other";
}

std::string ValueText(const Json& value) {
    if (value.IsBool()) {
        return value.AsBool() ? "True" : "False";
    }
    if (value.IsText()) {
        return value.AsText();
    }
    return {};
}

}

// Meant to be asked repeatedly, and it has side effects: the first call starts the GDPR wait, and
// a later one may open the age gate.
bool CheckAgreements::Completed() {
    if (!GDPR.IsSet()) {
        if (GdprWaitStartTime <= 0.0f) {
            GdprWaitStartTime = static_cast<float>(Time::Real());
        }
        if (static_cast<float>(Time::Real()) - GdprWaitStartTime < GdprTimeout) {
            return false;
        }
        Log::Warning(Format("[CheckAgreements] GDPR not set after {0}s, defaulting to false", GdprTimeout));
        // Ends the wait for good, since the flag is now set, but a later SetGDPR still overwrites
        // this default.
        GDPR.Set(false);
    }
    if (COPPA.Value() && !CoppaControl.IsSet()) {
        OpenAgeGate();
        return false;
    }
    // An open gate blocks even when its answer is no longer needed, for example when GDPR turned
    // out to apply after it opened.
    return !AgeGate;
}

// Goes through Completed first, so this query too can start the wait or open the age gate.
bool CheckAgreements::Consent() {
    return Completed() && CanCollectData.Value() && !IsChild();
}

void CheckAgreements::SetGDPR(std::optional<bool> isGDPR, std::optional<bool> doNotSell, std::optional<bool> sharedData,
                              const std::string& countryCode) {
    MaxIsGdpr = isGDPR;
    MaxHasConsent = sharedData;
    MaxDoNotSell = doNotSell;
    HasMaxSignals = true;
    if (Country.Value() != countryCode) {
        Country.Set(countryCode);
    }
    // With neither signal given, the stored choice stays as it was.
    if (doNotSell || sharedData) {
        CanCollectData.Set(IsDataCollectionAllowed(sharedData, doNotSell));
    }
    // An unset answer compares unequal to true and is handled as not GDPR. Under GDPR both COPPA
    // flags are settled as false, so no age is asked.
    if (isGDPR == true) {
        CoppaControl.Set(false);
        COPPA.Set(false);
        GDPR.Set(true);
        WritePreferences();
    } else {
        GDPR.Set(false);
        // Decided once; a later call with another country keeps the first result. "US" sets COPPA
        // and leaves CoppaControl unset, which opens the gate below, while "FR" settles both as
        // false.
        if (!COPPA.IsSet()) {
            COPPA.Set(IsCoppaCountry(countryCode));
            if (!COPPA.Value()) {
                CoppaControl.Set(false);
            }
        }
        WritePreferences();
        if (COPPA.Value() && !CoppaControl.IsSet()) {
            OpenAgeGate();
        }
    }
    OnConsentChanged.Raise();
}

// With no answer at all the earlier signals survive. With just one, the other is stored as unset,
// and the event is raised even if the resulting choice is the same.
void CheckAgreements::UpdateConsentFromCmp(std::optional<bool> hasConsent, std::optional<bool> doNotSell) {
    if (!hasConsent && !doNotSell) {
        return;
    }
    MaxHasConsent = hasConsent;
    MaxDoNotSell = doNotSell;
    CanCollectData.SetIfChanged(IsDataCollectionAllowed(hasConsent, doNotSell));
    WritePreferences();
    OnConsentChanged.Raise();
}

// Only an explicit refusal blocks collection: two unset answers allow it, while consent together
// with do-not-sell does not.
bool CheckAgreements::IsDataCollectionAllowed(std::optional<bool> hasConsent, std::optional<bool> doNotSell) {
    return hasConsent != false && doNotSell != true;
}

// Every flag is set explicitly, so Completed neither waits for GDPR nor asks for an age
// afterwards.
void CheckAgreements::AcceptAll() {
    GDPR.Set(false);
    COPPA.Set(false);
    CoppaControl.Set(false);
    CanCollectData.Set(true);
    WritePreferences();
    Log::Info("[CheckAgreements] AcceptAll — agreements auto-accepted");
    OnConsentChanged.Raise();
}

// Adding or renaming a key changes the text that StateText builds, so a state reported earlier
// counts as changed.
Json CheckAgreements::GetDictForAnalytics() {
    Json state = Json::MakeObject();
    state.Set("GDPR", GDPR.Value());
    state.Set("COPPA", COPPA.Value());
    state.Set("CoppaControl", CoppaControl.Value());
    state.Set("CollectData", CanCollectData.Value());
    const std::string country = Country.Value();
    state.Set("Country", country.empty() ? Json() : Json(country));
    state.Set("Geography", GeographyText(MaxIsGdpr));
    state.Set("MaxHasConsent", OptionalText(MaxHasConsent));
    state.Set("MaxDoNotSell", OptionalText(MaxDoNotSell));
    state.Set("Att", GetAttStatus());
    return state;
}

// Fills the state even when it returns false. True marks the state as reported at once, so the
// caller has to send it.
bool CheckAgreements::TryGetStateToReport(Json& state) {
    state = GetDictForAnalytics();
    // Before the session's signals arrive, the raw fields read as unknown and would look like a
    // change, so only a first report goes out without them.
    if (!HasMaxSignals && !ReportedState.Value().empty()) {
        return false;
    }
    const std::string text = StateText(state);
    if (text == ReportedState.Value()) {
        return false;
    }
    ReportedState.Set(text, true);
    return true;
}

// Joins the pairs in key order, as in "GDPR=False;COPPA=True"; a null country gives "Country=".
std::string CheckAgreements::StateText(const Json& state) {
    std::string text;
    for (size_t index = 0; index < state.Size(); ++index) {
        if (index > 0) {
            text += ';';
        }
        text += state.Keys()[index] + "=" + ValueText(state.Items()[index]);
    }
    return text;
}

void CheckAgreements::OpenAgeGate() {
    if (AgeGate) {
        return;
    }
    AgeGate = Instantiate(Templates::Require(AgeGateTemplate)->GetComponent<AgeGateUI>());
    AgeGate->Init(OnAgeEntered);
}

// Either outcome sets CoppaControl, so the age is not asked again. An age equal to ChildAge does
// not count as a child.
void CheckAgreements::OnAgeEntered(int age) {
    CoppaAge = age;
    CoppaControl.Set(age < ChildAge);
    if (age < ChildAge) {
        AdMediationSdk::Instance().SetExtraParameter("is_age_restricted_user", "true");
    }
    WritePreferences();
    // Cleared before the event, so a listener that calls Completed no longer finds the gate open.
    AgeGate = {};
    OnConsentChanged.Raise();
}

void CheckAgreements::WritePreferences() {
    engine::Preferences::Flush();
}

}
