#pragma once

#include <string>

/// Marks prices that the player cannot afford.
namespace game::PriceColorExtension {

std::string PriceWithColor(const std::string& text, bool isEnough);
std::string AsRedText(const std::string& text);

}
