/*
 * Keeps one process-wide callback and forwards the model's alerts to it.
 */
#include "model/AlertHook.h"

#include <utility>

namespace orvanta {

namespace {

ModelAlertHook& Hook()
{
    // Built on first use, so it exists whenever a caller needs it.
    static ModelAlertHook hook;
    return hook;
}

void Raise(ModelAlert alert)
{
    // Calling an empty std::function would throw.
    if (Hook())
        Hook()(alert);
}

} // namespace

void SetModelAlertHook(ModelAlertHook hook)
{
    Hook() = std::move(hook);
}

void ShowCBQtcSmallAlert()
{
    Raise(ModelAlert::CBQtcSmall);
}

void ShowCBQtcLargeAlert()
{
    Raise(ModelAlert::CBQtcLarge);
}

void ResetAlertHook()
{
    Hook() = nullptr;
}

} // namespace orvanta
