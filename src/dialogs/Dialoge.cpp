/*
 * Builds five fixed-size modal dialogs (name entry, settings, info, trend-chart choice and
 * template insertion) by placing every child widget at a pixel rectangle with platziere, fixing
 * the window with fest and taking fonts from verdana. Each constructor only creates, lays out and
 * styles the widgets and keeps them in members for the code that shows the dialog. Apart from the
 * name dialog's two signals, every connection made here just closes a dialog. Every widget gets
 * the dialog as its parent, so Qt deletes it together with the dialog.
 */
#include "dialogs/Dialoge.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

namespace {

// The size is set in pixels rather than points, so the text height fits the pixel rectangles the
// dialogs are laid out in.
QFont verdana(int pixel, bool fett = false) {
    QFont schrift(QStringLiteral("Verdana"));
    schrift.setPixelSize(pixel);
    schrift.setBold(fett);
    return schrift;
}

// The arguments are passed first and the parent last, so this only works for constructors whose
// parent comes after the other arguments. For example, QLabel(text, parent), QPushButton(text,
// parent) and QLineEdit(parent) with no arguments all fit. Because the widget has a parent, the
// dialog owns it and the raw pointer needs no delete.
template <typename T, typename... A> T* platziere(QWidget* eltern, int x, int y, int b, int h, A&&... args) {
    auto* widget = new T(std::forward<A>(args)..., eltern);
    widget->setGeometry(x, y, b, h);
    return widget;
}

// Fixed size and modal, without the title-bar context-help button. The geometry given to platziere
// assumes the dialog can never be resized.
void fest(QDialog* dialog, int breite, int hoehe) {
    dialog->setFixedSize(breite, hoehe);
    dialog->setModal(true);
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

} // namespace

TNameEingDlg::TNameEingDlg(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("NameEingDlg"));
    setWindowTitle(QStringLiteral("Name"));
    // 420 by 170 pixels; all child rectangles below are placed within this area.
    fest(this, 420, 170);
    Label1 = platziere<QLabel>(this, 16, 12, 390, 18, QStringLiteral("Geben Sie Ihren Namen ein:"));
    Label2 = platziere<QLabel>(this, 16, 36, 390, 18,
                               QStringLiteral("Der Name, gefolgt von dem aktuellen Monat und Jahr wird "));
    Label3 = platziere<QLabel>(this, 16, 54, 390, 18, QStringLiteral("für die Kennzeichnung der Tabellen-Dateien benutzt."));
    Edit1 = platziere<QLineEdit>(this, 16, 80, 388, 26);
    Edit1->setFont(verdana(16, true));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OKBtn = platziere<QPushButton>(this, 224, 124, 86, 30, QStringLiteral("OK"));
    CancelBtn = platziere<QPushButton>(this, 318, 124, 86, 30, QStringLiteral("Abbrechen"));
    // As the default button, OK is pressed by Enter while the edit field has the focus.
    OKBtn->setDefault(true);
    // Both buttons close the dialog after their handler has run.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        // The signal is emitted before accept(), so its handlers still see the open dialog and the
        // text in Edit1.
        emit OKClick();
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        emit AbbrechenClick();
        reject();
    });
}

TEinstellDlg::TEinstellDlg(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("EinstellDlg"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    fest(this, 470, 330);
    // One bold 13-pixel font, shared by the widgets listed in the loop below.
    const QFont schrift = verdana(13, true);
    Label1 = platziere<QLabel>(this, 16, 12, 430, 18, QStringLiteral("Farbe der Programmoberfläche"));
    Button1 = platziere<QPushButton>(this, 16, 34, 200, 28, QStringLiteral("Rot/Weiß"));
    Button2 = platziere<QPushButton>(this, 240, 34, 200, 28, QStringLiteral("Grau/Weiß "));
    Label2 = platziere<QLabel>(this, 16, 76, 430, 18, QStringLiteral("Farbe des Verlaufsdiagramm-Auswahl-Fensters"));
    Button3 = platziere<QPushButton>(this, 16, 98, 200, 28, QStringLiteral("Blaugrün/Weiß"));
    Button4 = platziere<QPushButton>(this, 240, 98, 200, 28, QStringLiteral("Grau/Weiß"));
    Label3 = platziere<QLabel>(this, 16, 140, 430, 18, QStringLiteral("Kurvenfarbe Verlaufsdiagramm im Browser"));
    BitBtn1 = platziere<QPushButton>(this, 16, 162, 200, 28, QStringLiteral("Kurvenfarbe"));
    NeuestesDatumLinksCheckBox = platziere<QCheckBox>(
        this, 16, 204, 440, 22, QStringLiteral("Neuestes Datum unter Diagramm im Browser LINKS anordnen"));
    InfotextImBrowserAnzeigenCheckBox =
        platziere<QCheckBox>(this, 16, 232, 440, 22, QStringLiteral("Infotext unter Diagramm im Browser anzeigen"));
    OKBtn = platziere<QPushButton>(this, 360, 284, 86, 30, QStringLiteral("OK"));
    OKBtn->setDefault(true);
    // The OK button is not in this list and keeps the dialog's default font.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Button1, Button2, Button3, Button4,
                                                     BitBtn1, NeuestesDatumLinksCheckBox,
                                                     InfotextImBrowserAnzeigenCheckBox})
        w->setFont(schrift);
    // Only Button1's text is drawn red, so that button shows the colour of the scheme it stands
    // for.
    QPalette rot = Button1->palette();
    rot.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    Button1->setPalette(rot);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

TAboutBox::TAboutBox(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    fest(this, 400, 210);
    // The 48 by 48 label gets a pixmap drawn below: a transparent background with a red ellipse
    // and a triangle on top of it.
    ProgramIcon = platziere<QLabel>(this, 16, 16, 48, 48);
    QPixmap bild(48, 48);
    bild.fill(Qt::transparent);
    {
        // The painter lives in its own block, so painting on the pixmap has ended when it is
        // destroyed, before the pixmap is handed to the label.
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setBrush(QColor(200, 0, 0));
        maler.setPen(Qt::NoPen);
        maler.drawEllipse(QRectF(10, 14, 28, 30));
        const QPointF tropfen[] = {{24, 2}, {12, 26}, {36, 26}};
        maler.drawPolygon(tropfen, 3);
    }
    ProgramIcon->setPixmap(bild);
    ProductName = platziere<QLabel>(this, 80, 20, 300, 24, QStringLiteral("Veltaro 4.0"));
    ProductName->setFont(verdana(19, true));
    Comments = platziere<QLabel>(this, 80, 56, 300, 90,
                                 QStringLiteral("Veltaro zeigt Ihre eingetragenen Blutwerte als Verlaufsdiagramm im "
                                                "Browser an."));
    // With word wrap, the description breaks into lines inside the 300-pixel-wide and
    // 90-pixel-high label instead of being cut off.
    Comments->setWordWrap(true);
    OKButton = platziere<QPushButton>(this, 157, 164, 86, 30, QStringLiteral("OK"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

TVerlaufForm::TVerlaufForm(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("VerlaufForm"));
    setWindowTitle(QStringLiteral("Verlaufsdiagramm"));
    fest(this, 900, 560);
    const QFont schrift = verdana(13, true);
    Label1 = platziere<QLabel>(this, 16, 10, 420, 18, QStringLiteral("  Bei diesen Labor-Untersuchungen waren die Werte   "));
    Label2 = platziere<QLabel>(this, 16, 28, 420, 18, QStringLiteral("  mindestens einmal außerhalb des Referenzbereichs:  "));
    Label3 = platziere<QLabel>(this, 460, 10, 420, 18, QStringLiteral("     Alle eingetragene Labor - Untersuchungen aus:    "));
    Label4 = platziere<QLabel>(this, 460, 28, 420, 18);
    // Two lists of the same size side by side, each under its pair of heading labels.
    ListBox1 = platziere<QListWidget>(this, 16, 50, 420, 400);
    ListBox2 = platziere<QListWidget>(this, 460, 50, 420, 400);
    Label5 = platziere<QLabel>(this, 16, 460, 864, 18,
                               QStringLiteral("                 Markieren Sie oben eine Untersuchung und betätigen Sie "
                                              "danach den OK-Schalter.                    "));
    OKBtn = platziere<QPushButton>(this, 16, 500, 420, 40, QStringLiteral("  OK - Erstelle das Verlaufsdiagramm"));
    Button2 = platziere<QPushButton>(this, 460, 500, 420, 40, QStringLiteral("Abbrechen"));
    // Created hidden in a 10 by 10 rectangle at the origin, so it takes no visible room in the
    // layout.
    MarkierteZeileLabel = platziere<QLabel>(this, 0, 0, 10, 10);
    MarkierteZeileLabel->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, ListBox1, ListBox2,
                                                     OKBtn, Button2})
        w->setFont(schrift);
    // Without auto-fill, the Window colour set in the palette below would not be painted as the
    // dialog's background.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(p);
    // Abbrechen closes the dialog with reject.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

TEinfuegenform::TEinfuegenform(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Einfuegenform"));
    // The title is set empty on purpose, so the window shows no caption.
    setWindowTitle(QString());
    fest(this, 820, 560);
    Label5 = platziere<QLabel>(this, 16, 10, 780, 18,
                               QStringLiteral("Markieren Sie mit der linken Maustaste die Zeilen, die Sie einfügen möchten."));
    Label6 = platziere<QLabel>(this, 16, 28, 780, 18,
                               QStringLiteral("Mit der Taste [Strg] und der linken Maustaste markieren Sie mehrere Zeilen."));
    ListBox1 = platziere<QListWidget>(this, 16, 52, 788, 400);
    // Extended selection lets Ctrl-click and Shift-click choose several lines, as Label6 tells the
    // user.
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Label1 = platziere<QLabel>(this, 16, 460, 160, 18, QStringLiteral("Aktuelles Dokument: "));
    Label2 = platziere<QLabel>(this, 176, 460, 620, 18, QStringLiteral("..."));
    Label3 = platziere<QLabel>(this, 16, 480, 300, 18, QStringLiteral("Einfügen oberhalb der Zeilennummer:"));
    Label4 = platziere<QLabel>(this, 320, 480, 100, 18, QStringLiteral("0"));
    BitBtn1 = platziere<QPushButton>(this, 16, 510, 500, 34,
                                     QStringLiteral("OK-Markierte Zeile(n) in aktuelles Dokument einfügen"));
    Button2 = platziere<QPushButton>(this, 704, 510, 100, 34, QStringLiteral("Abbrechen"));
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}
