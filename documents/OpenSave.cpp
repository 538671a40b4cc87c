#include "documents/OpenSave.h"

namespace orvanta {

void OpenDocmFile() {}

} // namespace orvanta
