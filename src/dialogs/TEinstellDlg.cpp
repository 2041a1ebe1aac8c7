/*
 * Lays out the settings dialog and turns the user's clicks into signals: one colour-scheme signal
 * per scheme button, a request for the curve colour and the two check-box changes. The listener
 * answers through the zeige functions, which colour the labels or tick the boxes without
 * signalling back. After layout, the constructor widens the dialog when a check-box caption needs
 * more room than designed.
 */
#include "dialogs/TEinstellDlg.h"

#include "platform/widgets/Farben.h"
#include "dialogs/Dialogbau.h"

using namespace dialogbau;

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

TEinstellDlg::TEinstellDlg(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("EinstellDlg"));
    setWindowTitle(QStringLiteral("Einstellungen"));
    fest(this, 470, 330);
    // A bold 13-pixel font for the labels, scheme buttons and check boxes in the loop below.
    // okKnopf is left out and keeps the default font.
    const QFont schrift = verdana(13, true);
    fensterfarbeKopf =
        platziere<QLabel>(this, 16, 12, 430, 18, QStringLiteral("Farbe der Programmoberfläche"));
    farbschemaRot = platziere<QPushButton>(this, 16, 34, 200, 28, QStringLiteral("Rot/Weiß"));
    farbschemaGrau = platziere<QPushButton>(this, 240, 34, 200, 28, QStringLiteral("Grau/Weiß "));
    verlaufsfarbeKopf = platziere<QLabel>(this, 16, 76, 430, 18,
                                          QStringLiteral("Farbe des Verlaufsdiagramm-Auswahl-Fensters"));
    farbschemaBlaugruen = platziere<QPushButton>(this, 16, 98, 200, 28, QStringLiteral("Blaugrün/Weiß"));
    farbschemaVerlaufGrau = platziere<QPushButton>(this, 240, 98, 200, 28, QStringLiteral("Grau/Weiß"));
    kurvenfarbeKopf =
        platziere<QLabel>(this, 16, 140, 430, 18, QStringLiteral("Kurvenfarbe Verlaufsdiagramm im Browser"));
    kurvenfarbeKnopf = platziere<QPushButton>(this, 16, 162, 200, 28, QStringLiteral("Kurvenfarbe"));
    NeuestesDatumLinksCheckBox = platziere<QCheckBox>(
        this, 16, 204, 440, 22, QStringLiteral("Neuestes Datum unter Diagramm im Browser LINKS anordnen"));
    InfotextImBrowserAnzeigenCheckBox =
        platziere<QCheckBox>(this, 16, 232, 440, 22, QStringLiteral("Infotext unter Diagramm im Browser anzeigen"));
    okKnopf = platziere<QPushButton>(this, 360, 284, 86, 30, QStringLiteral("OK"));
    okKnopf->setDefault(true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             fensterfarbeKopf, verlaufsfarbeKopf, kurvenfarbeKopf, farbschemaRot, farbschemaGrau,
             farbschemaBlaugruen, farbschemaVerlaufGrau, kurvenfarbeKnopf, NeuestesDatumLinksCheckBox,
             InfotextImBrowserAnzeigenCheckBox})
        w->setFont(schrift);
    // Only the red scheme's button gets a coloured text, drawn in pure red.
    QPalette rot = farbschemaRot->palette();
    rot.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    farbschemaRot->setPalette(rot);
    // The captions in this font may be wider than designed: the check boxes and the
    // dialog grow so that no caption is cut off.
    int breite = width();
    for (QCheckBox* feld : {NeuestesDatumLinksCheckBox, InfotextImBrowserAnzeigenCheckBox}) {
        // Each box gets at least the width its caption asks for, and never less than its designed
        // width.
        feld->resize(qMax(feld->width(), feld->sizeHint().width()), feld->height());
        // The right edge plus a 16-pixel margin. For example, a box at x 16 whose caption needs
        // 470 pixels gives 502, which is wider than the designed 470.
        breite = qMax(breite, feld->x() + feld->width() + 16);
    }
    if (breite > width()) {
        // fest is called again because setFixedSize locks the old width. OK is moved to keep its
        // 16-pixel right margin: with a width of 502 it goes to x 502 - 16 - 86 = 400.
        fest(this, breite, height());
        okKnopf->move(breite - 16 - okKnopf->width(), okKnopf->y());
    }
    connect(okKnopf, &QPushButton::clicked, this, &QDialog::accept);

    // Maps each scheme button to the Farbschema value it reports, so one loop makes all four
    // connections.
    const std::pair<QPushButton*, Farbschema> schemaKnoepfe[] = {
        {farbschemaRot, Farbschema::Rot},
        {farbschemaGrau, Farbschema::Grau},
        {farbschemaBlaugruen, Farbschema::Blaugruen},
        {farbschemaVerlaufGrau, Farbschema::VerlaufGrau}};
    for (const auto& [knopf, schema] : schemaKnoepfe)
        connect(knopf, &QPushButton::clicked, this, [this, schema = schema] { emit farbschemaGewaehlt(schema); });
    connect(kurvenfarbeKnopf, &QPushButton::clicked, this, &TEinstellDlg::kurvenfarbeGewuenscht);
    // clicked, not toggled: ticking a box from the settings is no choice of the user.
    connect(NeuestesDatumLinksCheckBox, &QCheckBox::clicked, this, &TEinstellDlg::neuestesDatumLinksGeaendert);
    connect(InfotextImBrowserAnzeigenCheckBox, &QCheckBox::clicked, this,
            &TEinstellDlg::infotextImBrowserGeaendert);
}

namespace {

// A grey scheme shows its label in black rather than grey on grey.
void zeigeSchemafarbe(QLabel* label, qint32 farbe) {
    // A colour counts as grey when it is a system colour or draws the same as the button-face
    // colour; such a label is shown in black.
    const bool grau = farben::istSystemfarbe(farbe) ||
                      farben::alsQColor(farbe) == farben::alsQColor(farben::kButtonFace);
    setzeTextfarbe(label, grau ? farben::kSchwarz : farbe);
}

} // namespace

void TEinstellDlg::zeigeFensterfarbe(qint32 farbe) {
    zeigeSchemafarbe(fensterfarbeKopf, farbe);
}

void TEinstellDlg::zeigeVerlaufsfarbe(qint32 farbe) {
    zeigeSchemafarbe(verlaufsfarbeKopf, farbe);
}

void TEinstellDlg::zeigeKurvenfarbe(qint32 farbe) {
    // The curve colour is shown on both its heading and its button.
    setzeTextfarbe(kurvenfarbeKopf, farbe);
    setzeTextfarbe(kurvenfarbeKnopf, farbe);
}

void TEinstellDlg::zeigeNeuestesDatumLinks(bool ein) {
    // setChecked does not emit clicked, so showing the stored value sends no
    // neuestesDatumLinksGeaendert.
    NeuestesDatumLinksCheckBox->setChecked(ein);
}

void TEinstellDlg::zeigeInfotextImBrowser(bool ein) {
    // As above, ticking the box here does not report a change.
    InfotextImBrowserAnzeigenCheckBox->setChecked(ein);
}
