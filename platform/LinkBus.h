#pragma once

// The message link with the sibling programs on the D-Bus session bus. Each program owns
// orvanta.link.<code> and exports the object /orvanta/link with the interface
// orvanta.link.Messages: Text(s) carries one message, OpenDocuments(as) hands over documents.

#include "platform/PString.h"
#include "platform/PlatformTypes.h"

#include <functional>
#include <string>
#include <vector>

namespace orvanta {

// Who acts on what arrives; set by the layers above, before or after the name is owned.
void setLinkTextHook(std::function<void(const PString& text)> hook);
void setLinkOpenDocumentsHook(std::function<void(const std::vector<std::string>& paths)> hook);

// Exports the object on the session bus and asks for orvanta.link.<code>. False when there is no
// session bus or another program owns the name.
bool registerLinkService(FourCC code);

// Whether some program owns orvanta.link.<code> now.
bool linkNameHasOwner(FourCC code);

// One Text message to the owner of orvanta.link.<eventClass>: never starts a program and never
// waits for an answer; nothing happens when nobody owns the name. The process name is kept for
// the record only. Beeps when the bus refuses the message.
void SendAppleEventToProcess(FourCC eventClass, FourCC eventID, const PString& text,
                             const PString& processName);

} // namespace orvanta
