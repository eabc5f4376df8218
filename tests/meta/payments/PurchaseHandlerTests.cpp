/*
 * Boots the whole game against a loopback server and checks how the purchase handler treats store
 * validation and finished purchases. Validation sends a receipt and reports an error text, where
 * an empty text means accepted; the server's reply is set per case. Completions go on to the
 * current profile's books, either into the queue or straight into the record, depending on whether
 * a screen has already handled them.
 */
#include "engine/storage/Preferences.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/PurchaseHandler.h"
#include "meta/profile/Game.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/PrefsComponent.h"
#include "meta/server_client/ServerConnectionConfig.h"
#include "support/EngineTest.h"
#include "support/LoopbackListener.h"

#include <optional>

namespace game {
namespace {

/// A booted game whose server is a listener on loopback.
class PurchaseHandlerTest : public EngineTest {
protected:
    // Scene, server address and player id are all in place before Game::Load, as the boot uses
    // them.
    PurchaseHandlerTest() {
        AddContent("scenes/Loading.json", R"({ "Children": [] })");
        ServerConnectionConfig::OverrideServerUrl(Peer.Address());
        Preferences::SetString("PlayfabId", "P");
        Routine boot = Game::Load();
        while (boot.StepThrough()) {
            RunFrames();
            // The listener answers only when polled, so each boot step also polls it; otherwise a
            // request made during boot would wait without a reply.
            Peer.Poll();
        }
    }

    static std::string Ok(const std::string& body) { return engine::LoopbackListener::JsonReply(body); }

    /// Validates a store purchase and answers the error text it ended with.
    std::optional<std::string> Validate(const std::string& receipt) {
        auto purchase = New<Purchaser::Purchase>();
        purchase->Id = "GemsPack";
        purchase->StoreId = "com.tamvu.t5";
        purchase->TransactionId = "invoice-1";
        purchase->Reciept = receipt;
        // An empty optional means that no answer has come yet, which differs from an empty string,
        // the sign of an accepted purchase.
        std::optional<std::string> result;
        Handler->ValidateRuStorePurchase(purchase, nullptr, [&](const std::string& error) { result = error; });
        RunUntilAnswered(Peer, [&] { return result.has_value(); });
        return result;
    }

    PrefsComponent& Prefs() const { return IGetCurrentPlayer::Profile()->Prefs(); }

    engine::LoopbackListener Peer;
    Ref<PurchaseHandler> Handler = New<PurchaseHandler>();
};

TEST_F(PurchaseHandlerTest, TheServersVerdictDecidesAndAnUnreachableServerRejects) {
    ASSERT_TRUE(Game::Inited());
    struct Case {
        std::string Reply;
        std::string Error;
    };
    // Suspect and Error are independent: "Reuse" with no error is accepted but flags the player,
    // while "DuplicateTransaction" is refused and flags nobody.
    const std::vector<Case> cases = {
        {Ok(R"({"Suspect": "", "Error": ""})"), ""},
        {Ok(R"({"Suspect": "Reuse", "Error": ""})"), ""},
        {Ok(R"({"Suspect": "", "Error": "DuplicateTransaction"})"), "DuplicateTransaction"},
        {"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
         "ValidationUnreachable"},
    };
    for (const Case& each : cases) {
        Peer.Reply = each.Reply;
        EXPECT_EQ(Validate("{\"invoiceId\": \"invoice-1\"}"), each.Error) << each.Reply;
    }
    // The 500 reply logs an error, which is expected here and taken out of the log.
    EXPECT_TRUE(TakeError("HTTP status 500"));
    EXPECT_TRUE(Prefs().HasSuspect("Reuse"));
    EXPECT_FALSE(Prefs().HasSuspect("")) << "a refusal without a suspect flags nothing";
    // The peer is still set to the 500 reply, which would give "ValidationUnreachable". Getting
    // "InvalidPurchase" shows that an empty receipt is refused without the server's verdict.
    EXPECT_EQ(Validate(""), "InvalidPurchase");
}

TEST_F(PurchaseHandlerTest, AnUnhandledCompletionIsQueuedOnceAndAHandledOneIsRecordedAtOnce) {
    PurchaseComponent& books = IGetCurrentPlayer::Profile()->Purchases();
    auto purchase = New<Purchaser::Purchase>();
    purchase->Id = "GemsPack";
    purchase->Tier = 5;
    purchase->TransactionId = "order-1";
    // Unhandled means that no screen granted it, so it waits in the queue and does not count as
    // completed yet.
    Handler->HandleCompletedPurchase(purchase, false);
    Handler->HandleCompletedPurchase(purchase, false);
    EXPECT_EQ(books.CompletedPurchases.size(), 1u);
    EXPECT_FALSE(books.IsPurchaseCompleted("order-1"));

    auto handled = New<Purchaser::Purchase>();
    handled->Id = "GemsPack";
    handled->Tier = 2;
    handled->TransactionId = "order-2";
    // A handled purchase skips the queue. The spend is 2, not 7, because the queued tier 5
    // purchase has not been recorded.
    Handler->HandleCompletedPurchase(handled, true);
    EXPECT_TRUE(books.IsPurchaseCompleted("order-2"));
    EXPECT_EQ(books.RealSpend(), 2);
    EXPECT_EQ(books.CompletedPurchases.size(), 1u);
}

}
}
