// Turns a help document written as HTML into the PDF that the program opens.
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
    // Created before anything else because text layout and PDF painting need a GUI application
    // instance.
    QGuiApplication app(argc, argv);
    // Exit code 2 for wrong arguments, 1 for an unreadable source, 0 after printing.
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: veltaro_pdf QUELLE.html ZIEL.pdf\n");
        return 2;
    }
    QFile quelle(QString::fromLocal8Bit(argv[1]));
    if (!quelle.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Kann %s nicht lesen\n", argv[1]);
        return 1;
    }
    QTextDocument dokument;
    dokument.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    // The source is read as UTF-8, while both file names use the local 8-bit encoding.
    dokument.setHtml(QString::fromUtf8(quelle.readAll()));

    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    pdf.setTitle(QFileInfo(quelle).completeBaseName());
    pdf.setCreator(QStringLiteral("Veltaro 4.0"));
    // Lays the text out on the writer's paintable area in device pixels at 300 dpi, so print()
    // fills the A4 pages within the margins.
    dokument.setPageSize(QSizeF(pdf.width(), pdf.height()));
    dokument.print(&pdf);
    return 0;
}
