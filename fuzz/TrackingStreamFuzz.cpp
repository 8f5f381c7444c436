// Feeds arbitrary bytes to the tracking stream reader; what it reads must
// write and read back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "translator_window/untSledzenie.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TSledzOkno tracking;
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    if (!tracking.LoadFromStream(in)) {
        if (tracking.SegmentCount() != 0 || tracking.TextLength != 0) std::abort();
        return 0;
    }
    std::ostringstream out;
    tracking.SaveToStream(out);
    TSledzOkno back;
    std::istringstream again(out.str());
    std::ostringstream out2;
    if (!back.LoadFromStream(again)) std::abort();
    back.SaveToStream(out2);
    if (out2.str() != out.str()) std::abort();
    return 0;
}
