/*
 * Adapts libFuzzer's entry point to fuzz(), passing the bytes uncopied.
 */
#include "tools/fuzz/Fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    fuzz({bytes, size});
    return 0;
}
