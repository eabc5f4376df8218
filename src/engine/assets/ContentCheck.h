#pragma once

#include "engine/object/Statics.h"

namespace engine::ContentCheck {

struct Result {
    int Files = 0;
    int Errors = 0;
};

/// Loads every asset, template and scene without running any, then runs each CONTENT_CHECK. Logs every error.
Result Run();

bool Register(void (*check)());

}

/// Opens a block that looks at the content as a whole and logs an error for each fault. To check one record, give it
/// a CheckContent hook instead.
#define CONTENT_CHECK                                                                                                  \
    static void ENGINE_UNIQUE(Check)();                                                                                \
    [[maybe_unused]] static const bool ENGINE_UNIQUE(checks) =                                                         \
        ::engine::ContentCheck::Register(&ENGINE_UNIQUE(Check));                                                       \
    static void ENGINE_UNIQUE(Check)()
