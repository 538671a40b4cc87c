#pragma once

namespace orvanta {

// Leaves the current design for a new one: the response window closes, the design is untied
// from its file and the System Select window opens.
void ChangeToSystemSelect();

} // namespace orvanta
