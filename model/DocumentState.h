#pragma once

#include "platform/PString.h"

#include <cstdint>
#include <string>

namespace orvanta {

// How the one current design stands towards its document file.
inline std::uint8_t DirtyFlag = 0;             // 1: changes not saved (only ever while SaveAsFlag is 1)
inline std::uint8_t SaveAsFlag = 0;            // 1: tied to its own document file
inline std::uint8_t FileOpenFlag = 0;          // 1: File > Save writes in place; 0: it runs Save As
inline std::uint8_t SelfOpenFlag = 0;          // 1: a load of g_FsRef is pending
inline std::string g_FsRef;                    // path of the file last handed in; empty for none
inline PString DocFileName = "Response";       // base name of a never-saved design
inline std::string DocFileNameCF = "Response"; // window title, UTF-8
inline std::int32_t SaveFileNum = 0;           // running number of generated default names
inline std::uint8_t AppClickOpnFlag = 0;       // 1 once a first window or a document was shown
inline double GPrintScale = 100;               // percent, the user's print scale; 100 for each new design

inline void ResetDocumentState()
{
    DirtyFlag = 0;
    SaveAsFlag = 0;
    FileOpenFlag = 0;
    SelfOpenFlag = 0;
    g_FsRef.clear();
    DocFileName = "Response";
    DocFileNameCF = "Response";
    SaveFileNum = 0;
    AppClickOpnFlag = 0;
    GPrintScale = 100;
}

} // namespace orvanta
