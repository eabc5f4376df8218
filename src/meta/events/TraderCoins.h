#pragma once

#include <cstdint>

namespace game {

/// How an event whose trader sells for the event's own coins books the price of a re-roll of the trader's offers.
/// Model is the event's saved model, with `Coins`, `RerollCoins` and `ConsumedCoins`.
namespace TraderCoins {

/// Takes a re-roll's price from the coins, counted as spent on re-rolls and on the trader.
template <class Model>
void PayReroll(Model& model, std::int32_t price) {
    model.Coins -= price;
    model.RerollCoins += price;
    model.ConsumedCoins += price;
}

}

}
