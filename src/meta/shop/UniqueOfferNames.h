#pragma once

#include "engine/object/Error.h"

#include <set>
#include <string>
#include <vector>

namespace game {

/// Refuses a list of offers that names one offer twice: the offers are found again by their names.
template <class TOffer>
void CheckUniqueOfferNames(const std::vector<Ref<TOffer>>& offers, const std::string& kind) {
    std::set<std::string> names;
    for (const Ref<TOffer>& offer : offers) {
        if (offer && !names.insert(offer->Id()).second) {
            Throw("The " + kind + " " + offer->Id() + " is listed twice");
        }
    }
}

}
