// Typesets the Help menu's documents from the Markdown texts in resources/help with Qt's own
// text document and PDF writer; run at build time as make_help <help texts> <images folder>.

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QSet>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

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
    document.setMarkdown(QString::fromUtf8(source.readAll()));
    // Tables read from Markdown have no room in their cells. A command line stays one line that
    // can be copied as it stands, in a size that lets the longest fit the page.
    QSet<QTextTable*> tables;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextTable* table = QTextCursor(block).currentTable())
            tables.insert(table);
        if (block.blockFormat().hasProperty(QTextFormat::BlockCodeLanguage) ||
            block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) {
            QTextCursor code(block);
            QTextBlockFormat lines = block.blockFormat();
            lines.setNonBreakableLines(true);
            code.setBlockFormat(lines);
            code.select(QTextCursor::BlockUnderCursor);
            QTextCharFormat small;
            small.setFontPointSize(6.5);
            code.mergeCharFormat(small);
        }
    }
    for (QTextTable* table : tables) {
        QTextTableFormat format = table->format();
        format.setCellPadding(4);
        format.setCellSpacing(0);
        format.setBorder(0.5);
        format.setBorderCollapse(true);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        table->setFormat(format);
    }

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
