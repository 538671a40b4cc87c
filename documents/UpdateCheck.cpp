#include "documents/UpdateCheck.h"

namespace orvanta {

void InitUpdateFlag() {}

void CheckForVersion() {}

} // namespace orvanta
