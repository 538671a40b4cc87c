#include "graphs/SystemProfile.h"

namespace orvanta {

void PrintSystemProfile() {}

} // namespace orvanta
