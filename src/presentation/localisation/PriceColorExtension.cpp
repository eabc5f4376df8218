/*
 * Wraps a price in the "red" style tag when it is not affordable, and otherwise returns it
 * unchanged.
 */
#include "presentation/localisation/PriceColorExtension.h"

namespace game {

std::string PriceColorExtension::PriceWithColor(const std::string& text, bool isEnough) {
    return isEnough ? text : AsRedText(text);
}

std::string PriceColorExtension::AsRedText(const std::string& text) {
    return "<style=red>" + text + "</style>";
}

}
