#include "documents/SavePrompts.h"

namespace orvanta {

// No design has unsaved changes until documents exist, so nothing asks yet.
int NavAskWind(int)
{
    return 0;
}

} // namespace orvanta
