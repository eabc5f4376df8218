#pragma once

#include "core/assets/PlayerPrefs.h"
#include "engine/object/Event.h"
#include "engine/object/Handle.h"
#include "engine/reflect/Json.h"

#include <optional>
#include <string>

namespace game {

class AgeGateUI;

/// The player's privacy state on this device: the GDPR region, the children's-privacy rules, a child's age check and
/// whether data may be collected. Start-up and analytics wait until it is Completed.
class CheckAgreements final {
public:
    static constexpr float GdprTimeout = 20.0f;  ///< Seconds before an unanswered GDPR question counts as "no".
    static constexpr int ChildAge = 13;          ///< Younger players are children.
    static constexpr const char* AgeGateTemplate = "AgeGateUI";

    static PlayerPrefsBool COPPA;
    static PlayerPrefsBool GDPR;
    static PlayerPrefsBool CanCollectData;
    static PlayerPrefsBool CoppaControl;
    static PlayerPrefsString Country;
    static PlayerPrefsString ReportedState;

    static float GdprWaitStartTime;  ///< Seconds since start-up; 0 while the question was not yet found open.
    static int CoppaAge;             ///< Entered in this process; -1 for none.
    static std::optional<bool> MaxIsGdpr;
    static std::optional<bool> MaxHasConsent;
    static std::optional<bool> MaxDoNotSell;
    static bool HasMaxSignals;
    static Handle<AgeGateUI> AgeGate;
    static Event<> OnConsentChanged;

    /// May open the age gate.
    static bool Completed();
    static bool Consent();
    static bool IsGDPR() { return GDPR.Value(); }
    static bool IsChild() { return CoppaControl.Value(); }

    /// The ad SDK's consent answer; sharedData is the user's consent.
    static void SetGDPR(std::optional<bool> isGDPR, std::optional<bool> doNotSell, std::optional<bool> sharedData,
                        const std::string& countryCode);
    static void UpdateConsentFromCmp(std::optional<bool> hasConsent, std::optional<bool> doNotSell);
    static bool IsDataCollectionAllowed(std::optional<bool> hasConsent, std::optional<bool> doNotSell);
    static void AcceptAll();

    static engine::Json GetDictForAnalytics();
    static std::string GetAttStatus() { return "NotApplicable"; }
    /// Hands out the state when analytics has not heard it yet.
    static bool TryGetStateToReport(engine::Json& state);

private:
    static void OpenAgeGate();
    static void OnAgeEntered(int age);
    static void WritePreferences();
    static std::string StateText(const engine::Json& state);
};

}
