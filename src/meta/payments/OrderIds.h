#pragma once

#include <string>
#include <string_view>

/// Fresh random order ids, as the payment providers send them.
namespace game::OrderIds {

/// A random GUID in lower-case hexadecimal: 8-4-4-4-12 with hyphens, or 32 digits without.
std::string NewGuid(bool hyphenated);
/// Whether the text is a GUID in the hyphenated 8-4-4-4-12 form, of either case.
bool IsHyphenatedGuid(std::string_view text);

}
