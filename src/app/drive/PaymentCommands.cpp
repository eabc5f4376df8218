// The commands of scripts that pay for things: buy a shop item for real money, answer the payment page that the
// game opened, as a player in the browser would, choose the player's payment provider, and script the local store.

#include "engine/assets/Assets.h"
#include "engine/net/Http.h"
#include "engine/script/ScriptCommands.h"
#include "meta/menu/UI.h"
#include "meta/payments/LocalPlatformStore.h"
#include "meta/payments/LocalRuStore.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/RuPaymentProvider.h"
#include "meta/payments/RuStorePurchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/SignalRequests.h"
#include "meta/shop/ShopItemConfig.h"
#include "platform/browser/Browser.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace game {

using namespace engine;

namespace {

/// The address that the game last gave the browser; a headless run opens no browser.
std::string& LastOpened() {
    static std::string address;
    return address;
}

[[maybe_unused]] const bool browserReplaced = [] {
    Browser::SetOpener([](const std::string& url) {
        LastOpened() = url;
        return true;
    });
    return true;
}();

bool IsPaymentPage(const std::string& address) {
    return address.find("/pay/station?") != std::string::npos || address.find("/card/pay?") != std::string::npos;
}

/// Waits for the payment page that the game opens once the server has answered its order, posts the page's form for
/// that button and waits for the page's answer. A page is pressed once: the next press waits for the next page.
void PressOnPaymentPage(const std::string& action, Playthrough& play) {
    play.WaitUntilClear(
        [] { return IsPaymentPage(LastOpened()) ? std::string() : std::string("the game opened no payment page"); });
    const std::string page = std::exchange(LastOpened(), {});
    const auto reply = std::make_shared<std::optional<HttpResponse>>();
    HttpRequest request = HttpRequest::Post(page + "&action=" + action, "", "application/x-www-form-urlencoded");
    request.TimeoutSeconds = 5;
    Http::Send(request, [reply](const HttpResponse& response) { *reply = response; });
    play.WaitUntilClear([reply] { return *reply ? std::string() : std::string("the payment page has not answered"); });
    if ((*reply)->Result != HttpResult::Success) {
        Throw("the payment page answered " + std::to_string((*reply)->Status));
    }
}

}

/// Buys a shop item as its card would, and shows what it granted.
SCRIPT_COMMAND("buy-shop-item", "ITEM") {
    const Ref<ShopItemConfig> item = Assets::Load<ShopItemConfig>(arguments.TakeText());
    if (!item || !item->Price) {
        Throw("no shop item with a price has that name");
    }
    ScriptedPlayer::Current().Resources().BuyShopItem(
        *item, [](ReceivedRewards& received) { UI::ShowRewards(received.GetList()); });
    play.RunFrames();
}

/// Presses Pay or Cancel on the payment page that the game opened last.
SCRIPT_COMMAND("payment-page", "pay|cancel") {
    if (arguments.Accept("pay")) {
        PressOnPaymentPage("pay", play);
    } else if (arguments.Accept("cancel")) {
        PressOnPaymentPage("cancel", play);
    } else {
        throw ScriptUsageError("payment-page takes pay or cancel");
    }
}

/// Fails unless the shop shows that price text for the tier.
SCRIPT_COMMAND("expect-price", "TIER \"TEXT\"") {
    const int64_t tier = arguments.TakeInteger();
    const std::string expected = arguments.TakeText();
    const std::string shown = Purchaser::GetPrice(static_cast<int32_t>(tier));
    if (shown != expected) {
        Throw("tier " + std::to_string(tier) + " shows \"" + shown + "\"");
    }
}

/// Assigns the player's payment provider, as the routing would: Yookassa, Xsolla or RuStore.
SCRIPT_COMMAND("payment-provider", "NAME") {
    const RuPaymentProvider provider = RuPaymentProviders::Parse(arguments.TakeText());
    if (provider == RuPaymentProvider::None) {
        throw ScriptUsageError("payment-provider takes Yookassa, Xsolla or RuStore");
    }
    ScriptedPlayer::Current().Purchases().SetRuPaymentProvider(provider, "");
    // The router resolves on its next call, and a provider that starts an SDK starts it then.
    Purchaser::GetStoreName();
    play.RunFrames();
}

/// The card shop's id and secret, for the game and for a server started after this.
SCRIPT_COMMAND("card-shop", "\"ID\" \"SECRET\"") {
    const std::string shop = arguments.TakeText();
    const std::string secret = arguments.TakeText();
    setenv("DUSTWARD_CARD_SHOP_ID", shop.c_str(), 1);
    setenv("DUSTWARD_CARD_SHOP_SECRET", secret.c_str(), 1);
}

/// Scripts the local store: "device" makes this run a device that has the store, "fail CALL ERROR" makes the next
/// such call fail, "delay SECONDS" slows every answer.
SCRIPT_COMMAND("local-store", "device | fail CALL ERROR | delay SECONDS") {
    LocalRuStore store(LocalRuStore::DefaultFolder());
    if (arguments.Accept("device")) {
        store.SetEmulatesDevice(true);
    } else if (arguments.Accept("fail")) {
        const std::string call = arguments.TakeText();
        store.AddStep(call, arguments.TakeText());
    } else if (arguments.Accept("delay")) {
        store.SetDelay(static_cast<float>(arguments.TakeInteger()));
    } else {
        throw ScriptUsageError("local-store takes device, fail or delay");
    }
}

/// Scripts the platform's local app store: "currency CODE" sets the currency that a spawned Payments/PlatformStore
/// starts with, "fail REASON" makes the next purchase fail for that reason.
SCRIPT_COMMAND("platform-store", "currency CODE | fail REASON") {
    LocalPlatformStore store(LocalRuStore::DefaultFolder());
    if (arguments.Accept("currency")) {
        store.SetCurrency(arguments.TakeText());
    } else if (arguments.Accept("fail")) {
        store.AddFailure(arguments.TakeText());
    } else {
        throw ScriptUsageError("platform-store takes currency CODE or fail REASON");
    }
}

/// Purchases the platform's local app store keeps until the game confirms them.
SCRIPT_VALUE("platform-store-unconfirmed") {
    return static_cast<int64_t>(LocalPlatformStore(LocalRuStore::DefaultFolder()).Unconfirmed().size());
}

/// Purchases the local store keeps that are not acknowledged yet.
SCRIPT_VALUE("store-unacknowledged") {
    const LocalRuStore store(LocalRuStore::DefaultFolder());
    return static_cast<int64_t>(std::ranges::count_if(store.Purchases(), [](const ProductPurchase& purchase) {
        return purchase.acknowledgementState != AcknowledgementState::ACKNOWLEDGED;
    }));
}

SCRIPT_VALUE("store-purchases") {
    return static_cast<int64_t>(LocalRuStore(LocalRuStore::DefaultFolder()).Purchases().size());
}

SCRIPT_VALUE("purchases-count") {
    return ScriptedPlayer::Current().Purchases().PurchasesCount();
}

SCRIPT_VALUE("pending-purchases") {
    return static_cast<int64_t>(ScriptedPlayer::Current().Purchases().GetPendingPurchases().size());
}

/// The realtime hub, which pushes balance changes, is connected.
SCRIPT_VALUE("hub-connected") {
    return ScriptedPlayer::Current().Server().Signals().IsConnected();
}

SCRIPT_VALUE("xcoin") {
    return ScriptedPlayer::Current().Purchases().XCoin();
}

}
