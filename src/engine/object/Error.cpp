#include "engine/object/Error.h"

namespace engine {

void Throw(const std::string& message) {
    throw Error(message);
}

}
