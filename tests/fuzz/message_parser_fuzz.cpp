// Any text as a message of the driver database: the parser either refuses it, leaving the base
// driver set as it was, or fills the set with finite numbers only.

#include "documents/LinkMessages.h"
#include "documents/link/MessageSending.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "shell/AppLinkState.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

std::vector<double> BaseSet()
{
    using namespace orvanta;
    return {DIA2, FS2, VAS2, QTS2, QES2, QMS2, EFI2, RE2, PEMX2, SD2, XMAX2, VD2, LE2};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace orvanta;
    RestoreStartupState();
    const std::vector<double> before = BaseSet();
    const PString model = s_SP2;
    const PString range = s_RANG2;
    s_Masg = PString(std::string_view(reinterpret_cast<const char*>(data), size));
    const bool accepted = MasageTextToParameter();
    const std::vector<double> after = BaseSet();
    if (!accepted) {
        if (std::memcmp(before.data(), after.data(), before.size() * sizeof(double)) != 0 || s_SP2 != model ||
            s_RANG2 != range)
            std::abort();
        return 0;
    }
    for (const double v : after)
        if (!std::isfinite(v))
            std::abort();
    return 0;
}
