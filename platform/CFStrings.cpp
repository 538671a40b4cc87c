/*
 * Converts text between Mac Roman and UTF-8 through QString, and adjusts file names.
 */
#include "platform/CFStrings.h"

#include "platform/QtText.h"

#include <QString>

namespace orvanta {

PString CFtoP(const CFString& text)
{
    return fromQStringExact(QString::fromStdString(text.utf8())).value_or(PString());
}

CFString PStringToCFString(const PString& text)
{
    return CFString(toQString(text).toStdString());
}

CFString ProposedFileName(const PString& name)
{
    return ProposedFileName(PStringToCFString(name).utf8());
}

CFString ProposedFileName(std::string utf8Name)
{
    // Replacing single bytes cannot split a character: UTF-8 multibyte sequences use only bytes
    // from 0x80 up.
    for (char& c : utf8Name)
        if (c == '/' || c == '\0')
            c = '-';
    return CFString(std::move(utf8Name));
}

CFString CFStringDeleteExtension(const CFString& text)
{
    QString copy = QString::fromStdString(text.utf8());
    // Matches anywhere, not just at the end: "plot.pdf.bak" becomes "plot.bak".
    copy.remove(QStringLiteral(".pdf"), Qt::CaseSensitive);
    return CFString(copy.toStdString());
}

} // namespace orvanta
