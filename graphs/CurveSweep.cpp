#include "graphs/CurveSweep.h"

#include "graphs/DrawingState.h"
#include "graphs/QuartzDraw.h"
#include "platform/WindowNumbers.h"

namespace orvanta {

void CurveSegment(bool first)
{
    if (!first) {
        QuartzDrawLine(ResponseWindow);
    }
    xx1 = xx;
    yy1 = yy;
}

} // namespace orvanta
