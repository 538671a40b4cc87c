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

bool DriverValueDesignable(double value)
{
    return value > 0 && value <= 1e6;
}

bool DriverDesignable(double fs, double qts, double vas)
{
    return DriverValueDesignable(fs) && qts > 0 && std::isfinite(qts) && DriverValueDesignable(vas);
}

} // namespace orvanta
