/*
 * Collects the reset functions and runs them under Guard, so that a std::exception from one does
 * not stop the rest.
 */
#include "engine/object/Statics.h"

#include "engine/object/Log.h"

namespace engine::Statics {
namespace {

std::vector<void (*)()>& Resets() {
    // Built on first use, since other files register during their own static initialisation.
    static std::vector<void (*)()> resets;
    return resets;
}

}

bool Register(void (*reset)()) {
    Resets().push_back(reset);
    return true;
}

void ResetAll() {
    for (const auto reset : Resets()) {
        Guard(reset);
    }
}

}
