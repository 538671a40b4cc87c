#include "documents/link/MessageSending.h"

namespace orvanta {

// The driver database cannot be reached yet, so nothing offers Speaker Select.
void ChangeToSpeakerSelect() {}

} // namespace orvanta
