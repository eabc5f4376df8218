// The input is a file under configs/.

#include "ContentFuzzing.h"
#include "engine/assets/Assets.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    ContentFuzzing::Try("configs", {data, size}, [](const std::string& name) { Assets::Load<Asset>(name); });
    return 0;
}
