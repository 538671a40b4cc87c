#include "graphs/CurveSweep.h"

#include "graphs/DrawingState.h"
#include "graphs/QuartzDraw.h"

namespace orvanta {

void CurveSegment(bool first)
{
    if (!first) {
        QuartzDrawLine(4);
    }
    xx1 = xx;
    yy1 = yy;
}

} // namespace orvanta
