// The input is a file under templates/.

#include "ContentFuzzing.h"
#include "engine/scene/Templates.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    ContentFuzzing::Try("templates", {data, size}, [](const std::string& name) { Templates::Load(name); });
    return 0;
}
