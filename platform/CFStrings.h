#pragma once

#include "platform/PString.h"

#include <string>
#include <utility>

namespace orvanta {

// A Unicode text as the platform's string objects hold it (UTF-8), kept apart from the Mac Roman
// PString so that the two cannot be mixed up by accident.
class CFString {
  public:
    CFString() = default;
    explicit CFString(std::string utf8) : utf8_(std::move(utf8)) {}

    const std::string& utf8() const { return utf8_; }
    bool empty() const { return utf8_.empty(); }
    friend bool operator==(const CFString&, const CFString&) = default;

  private:
    std::string utf8_;
};

// The text in Mac Roman; empty when it does not convert whole or does not fit 255 bytes.
PString CFtoP(const CFString& text);

CFString PStringToCFString(const PString& text);

// A name that a dialog proposes for a file: a "/" (or NUL) of a model name would lead it into
// another folder, so each becomes "-".
CFString ProposedFileName(const PString& name);
CFString ProposedFileName(std::string utf8Name);

// A copy with every ".pdf" removed; the match is case-sensitive.
CFString CFStringDeleteExtension(const CFString& text);

} // namespace orvanta
