#include "model/DesignLimits.h"

#include <cmath>

namespace orvanta {

// The tested upper bounds lie just above the limits the alerts name.
QtsFit QtsFitFor(std::int32_t systemType, double qts)
{
    if (!(qts >= 0.09))
        return QtsFit::TooSmall;
    return qts > (systemType == 3 ? 1.201 : 0.801) ? QtsFit::TooLarge : QtsFit::Fits;
}

bool DriverDesignable(double fs, double qts, double vas)
{
    const auto positive = [](double v) { return v > 0 && std::isfinite(v); };
    return positive(fs) && positive(qts) && positive(vas);
}

} // namespace orvanta
