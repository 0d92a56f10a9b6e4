// A libFuzzer program around one entry, chosen when it is built.
#include "entries/Entries.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    vossel::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vossel::fuzz::VOSSEL_FUZZ_ENTRY({data, size});
    return 0;
}
