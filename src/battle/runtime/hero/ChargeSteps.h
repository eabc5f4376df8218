#pragma once

#include <vector>

/// For the counters that fill up again and again, each time to the next of a list of amounts.
namespace game::ChargeSteps {

/// From 0 to 1; 0 when nothing is needed.
float Progress(int collected, int needed);
/// Throws unless there is an amount and all are above 0.
void Check(const std::vector<int>& itemsToCollect);

}
