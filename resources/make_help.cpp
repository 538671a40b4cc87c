// Typesets the Help menu's documents from the Markdown texts in resources/help with Qt's own
// text document and PDF writer; run at build time as make_help <help texts> <images folder>.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

namespace {

struct Document {
    const char* source;
    const char* pdf;
    const char* title;
};

// The PDF names are the ones the Help menu opens; the second is the one the info file names.
constexpr Document kDocuments[] = {
    {"manual.md", "Orvanta's_Manual.pdf", "Orvanta User Guide"},
    {"manual_ja.md", "Orvanta_Manual_Japanese.pdf", "Orvanta User Guide (Japanese)"},
    {"ts_parameters.md", "T_S_Parameters_Description.pdf", "Thiele/Small Parameters"},
    {"boost_circuit.md", "Boost Circuit Example.pdf", "Boost Circuit Example"},
    {"release_notes.md", "Orvanta_Release_Notes.pdf", "Orvanta Release Notes"},
};

bool typeset(const QString& sourcePath, const QString& pdfPath, const QString& title)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QTextDocument document;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    document.setDefaultStyleSheet(
        QStringLiteral("table { border-collapse: collapse; } td, th { padding: 3px; }"));
    document.setMarkdown(QString::fromUtf8(source.readAll()));

    QPdfWriter writer(pdfPath);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Orvanta"));
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    document.print(&writer);
    return QFile::exists(pdfPath);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_help <help texts> <images folder>\n");
        return 2;
    }
    // Typesetting needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString sources = QString::fromLocal8Bit(argv[1]);
    const QString images = QString::fromLocal8Bit(argv[2]);
    int failures = 0;
    for (const Document& d : kDocuments) {
        if (!typeset(sources + QLatin1Char('/') + QLatin1String(d.source),
                     images + QLatin1Char('/') + QString::fromUtf8(d.pdf), QString::fromUtf8(d.title))) {
            std::fprintf(stderr, "make_help: cannot make %s\n", d.pdf);
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
