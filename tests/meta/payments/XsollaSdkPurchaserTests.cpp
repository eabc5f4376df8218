/*
 * Checks when an order is paid through the Xsolla SDK and when it goes to the system browser
 * instead. The scripted SDK holds back the end of initialisation until a test calls FinishInit,
 * and payment events are fed in by hand through the purchaser's static methods. The initialisation
 * state is static too, so it has to be settled with EnsureInitialized before a station is opened.
 * Clock and browser opener are replaced for the whole process, which makes the time from opening
 * to cancelling exact.
 */
#include "engine/format/DateTime.h"
#include "engine/storage/Preferences.h"
#include "meta/payments/XsollaSdkPurchaser.h"
#include "platform/browser/Browser.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// An SDK whose initialisation ends when the test says, and that remembers the purchases it was asked for.
class ScriptedSdk final : public XsollaSdk {
public:
    class Client final : public IClient {
    public:
        explicit Client(ScriptedSdk& sdk) : _sdk(sdk) {}
        void Initialize(std::function<void(const std::string& error)> completed) override {
            _sdk.FinishInit = std::move(completed);
        }
        // The completion callback is dropped; how a payment goes on is told by HandlePaymentEvent.
        void Purchase(const std::string& token, const std::string&, std::function<void(const std::string&)>) override {
            _sdk.Purchased.push_back(token);
        }

    private:
        // A plain reference, so the SDK has to outlive the clients it creates.
        ScriptedSdk& _sdk;
    };

    Ref<IClient> CreateClient(const ClientConfig&) override { return New<Client>(*this); }
    void StartPaymentEvents(std::function<void(PaymentEvent)>) override {}

    std::function<void(const std::string&)> FinishInit;
    std::vector<std::string> Purchased;
};

class XsollaSdkTest : public EngineTest {
protected:
    XsollaSdkTest() {
        XsollaSdk::Instance() = Sdk;
        SetNow(0);
        Browser::SetOpener([this](const std::string& url) {
            Opened.push_back(url);
            return true;
        });
    }
    // Both replacements are global and the opener captures this fixture, so they must be gone
    // before it is.
    ~XsollaSdkTest() override {
        DateTime::SetClock({});
        Browser::SetOpener({});
    }

    // Time stands still between calls: the clock returns a copy of one moment, the given seconds
    // after a fixed base.
    static void SetNow(double seconds) {
        const DateTime now = DateTime::UnixEpoch() + TimeSpan::FromSeconds(1772445600 + seconds);
        DateTime::SetClock([now] { return now; });
    }

    Ref<ScriptedSdk> Sdk = New<ScriptedSdk>();
    std::vector<std::string> Opened;
};

// The second call joins the initialisation already running. The catalogue error still counts as
// ready, so not every error text means failure.
TEST_F(XsollaSdkTest, OrdersThatArriveDuringInitialisationAllHearTheOneResultInOrder) {
    std::vector<std::string> heard;
    XsollaSdkPurchaser::EnsureInitialized("access", [&](bool ready) { heard.push_back(ready ? "a ready" : "a not"); });
    XsollaSdkPurchaser::EnsureInitialized("access", [&](bool ready) { heard.push_back(ready ? "b ready" : "b not"); });
    EXPECT_TRUE(heard.empty());
    ASSERT_TRUE(Sdk->FinishInit);
    Sdk->FinishInit("ProductsRequest failed: no catalogue");
    EXPECT_EQ(heard, (std::vector<std::string>{"a ready", "b ready"}));
    EXPECT_EQ(XsollaSdkPurchaser::State(), XsollaSdkPurchaser::InitState::Ready);
}

// An empty token fails at once. The later good token is refused without starting the client, which
// is why FinishInit stays empty.
TEST_F(XsollaSdkTest, AFailedInitialisationOrAMissingTokenSendsEveryOrderToTheBrowser) {
    bool ready = true;
    XsollaSdkPurchaser::EnsureInitialized("", [&](bool result) { ready = result; });
    EXPECT_FALSE(ready);
    EXPECT_EQ(XsollaSdkPurchaser::State(), XsollaSdkPurchaser::InitState::Failed);
    XsollaSdkPurchaser::EnsureInitialized("access", [&](bool result) { ready = result; });
    EXPECT_FALSE(ready) << "Failed is final for the run";
    EXPECT_FALSE(Sdk->FinishInit);
}

// Only a late cancel with no Loaded event means the page never came: 4 seconds unloaded reopens
// the order, while 2.5 seconds unloaded or 4 seconds loaded is the player's own cancel.
TEST_F(XsollaSdkTest, APayStationThatNeverLoadedIsReopenedInTheBrowserForGood) {
    XsollaSdkPurchaser::EnsureInitialized("access", [](bool) {});
    Sdk->FinishInit("");
    struct Case {
        double CancelAfter;
        bool Loaded;
        bool Reopened;
    };
    for (const Case& each : {Case{2.5, false, false}, Case{4, true, false}, Case{4, false, true}}) {
        // The preference outlives a station, so one left set would keep the next case away from
        // the SDK.
        Preferences::DeleteKey(XsollaSdkPurchaser::SystemBrowserFallbackPrefsKey);
        Opened.clear();
        auto station = New<XsollaSdkPurchaser>(nullptr);
        XsollaTokenResponse reply{"order", "token", "http://127.0.0.1/pay", "", "access"};
        station->OpenPayStation(reply);
        // Set back before the Opened event, so that the time measured at the cancel is exactly
        // CancelAfter.
        SetNow(0);
        XsollaSdkPurchaser::HandlePaymentEvent(XsollaSdk::PaymentEvent::Opened);
        if (each.Loaded) {
            XsollaSdkPurchaser::HandlePaymentEvent(XsollaSdk::PaymentEvent::Loaded);
        }
        SetNow(each.CancelAfter);
        XsollaSdkPurchaser::HandlePaymentEvent(XsollaSdk::PaymentEvent::Cancelled);
        EXPECT_EQ(Opened.size(), each.Reopened ? 1u : 0u) << each.CancelAfter;
        EXPECT_EQ(XsollaSdkPurchaser::PrefersSystemBrowser(), each.Reopened) << each.CancelAfter;
    }
    EXPECT_EQ(Sdk->Purchased.size(), 3u);

    // Once the device prefers the browser, an order never reaches the SDK.
    Opened.clear();
    New<XsollaSdkPurchaser>(nullptr)->OpenPayStation({"order", "token", "http://127.0.0.1/pay", "", "access"});
    EXPECT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Sdk->Purchased.size(), 3u);
}

// Without an Opened event the elapsed time is 0, which is too short to pass for a page that failed
// to load.
TEST_F(XsollaSdkTest, ACancelWithoutAnOpenEventIsThePlayersCancel) {
    EXPECT_DOUBLE_EQ(XsollaSdkPurchaser::SecondsSincePayStationOpened(), 0);
    XsollaSdkPurchaser::HandlePayStationCancelled();
    EXPECT_FALSE(XsollaSdkPurchaser::PrefersSystemBrowser());
}

}
}
