#pragma once

// Transfers over HTTP for the update check: https only, plain http only to a loopback host; Qt's
// certificate checks stay on and a redirect never goes to a less safe address.

#include <cstdint>
#include <functional>
#include <string>

namespace orvanta {

using TransferId = std::uint64_t;

struct FetchResult {
    bool ok = false; // the reply ended without a network error or time-out, within the size limit
    int status = 0;  // the HTTP status
    std::string body;
};

// Whether an address may be fetched at all.
bool isAllowedTransferUrl(const std::string& url);

// Fetches a body of at most maxBytes; done runs on the event loop when the reply ends, at the
// latest timeoutMs after the start. 0 and no call of done when the address is not allowed.
TransferId startTextFetch(const std::string& url, int timeoutMs, std::size_t maxBytes,
                          std::function<void(const FetchResult&)> done);

// Downloads url into the file at path through a temporary file that replaces it only when the
// transfer is complete (status 200) within maxBytes and its SHA-256 equals the digest served at
// url + ".sha256"; progress reports received and total bytes (total -1 when unknown). done(true)
// once the file is in place, done(false) on any failure, with the old file untouched; timeoutMs
// without data or deadlineMs in all is a failure. 0 when it cannot start.
TransferId startVerifiedDownload(const std::string& url, const std::string& path, int timeoutMs,
                                 int deadlineMs, std::int64_t maxBytes,
                                 std::function<void(std::int64_t received, std::int64_t total)> progress,
                                 std::function<void(bool ok)> done);

// The digest a downloaded digest file names: its first word ("hex  name" or just "hex"), in lower
// case.
std::string digestOfText(const std::string& body);

// Stops a transfer; its done is not called. An ended or unknown transfer is ignored.
void abortTransfer(TransferId id);

// Stops every transfer (no done is called) and the network thread; before the process exits.
void endAllTransfers();

// The user's Downloads folder, made when it is missing.
std::string downloadsFolder();

// Moves the file to the desktop's trash; a missing file is skipped and failures are ignored.
void moveToTrash(const std::string& path);

// Whether NetworkManager reports the network up (connected globally); without NetworkManager on the
// system bus, or when it cannot tell (unknown, connecting), it counts as up.
bool internetAvailable();

} // namespace orvanta
