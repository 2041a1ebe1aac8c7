#include "dialogs/TEinstellDlg.h"

#include "app/Farben.h"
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
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Button1, Button2, Button3, Button4,
                                                     BitBtn1, NeuestesDatumLinksCheckBox,
                                                     InfotextImBrowserAnzeigenCheckBox})
        w->setFont(schrift);
    QPalette rot = Button1->palette();
    rot.setColor(QPalette::ButtonText, QColor(255, 0, 0));
    Button1->setPalette(rot);
    // The captions in this font may be wider than designed: the check boxes and the
    // dialog grow so that no caption is cut off.
    int breite = width();
    for (QCheckBox* feld : {NeuestesDatumLinksCheckBox, InfotextImBrowserAnzeigenCheckBox}) {
        feld->resize(qMax(feld->width(), feld->sizeHint().width()), feld->height());
        breite = qMax(breite, feld->x() + feld->width() + 16);
    }
    if (breite > width()) {
        fest(this, breite, height());
        OKBtn->move(breite - 16 - OKBtn->width(), OKBtn->y());
    }
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    const std::pair<QPushButton*, Farbschema> schemaKnoepfe[] = {
        {Button1, Farbschema::Rot}, {Button2, Farbschema::Grau}, {Button3, Farbschema::Blaugruen},
        {Button4, Farbschema::VerlaufGrau}};
    for (const auto& [knopf, schema] : schemaKnoepfe)
        connect(knopf, &QPushButton::clicked, this, [this, schema = schema] { emit farbschemaGewaehlt(schema); });
    connect(BitBtn1, &QPushButton::clicked, this, &TEinstellDlg::kurvenfarbeGewuenscht);
    // clicked, not toggled: ticking a box from the settings is no choice of the user.
    connect(NeuestesDatumLinksCheckBox, &QCheckBox::clicked, this, &TEinstellDlg::neuestesDatumLinksGeaendert);
    connect(InfotextImBrowserAnzeigenCheckBox, &QCheckBox::clicked, this,
            &TEinstellDlg::infotextImBrowserGeaendert);
}

namespace {

// A grey scheme shows its label in black rather than grey on grey.
void zeigeSchemafarbe(QLabel* label, qint32 farbe) {
    const bool grau = farben::istSystemfarbe(farbe) ||
                      farben::alsQColor(farbe) == farben::alsQColor(farben::kButtonFace);
    setzeTextfarbe(label, grau ? farben::kSchwarz : farbe);
}

} // namespace

void TEinstellDlg::zeigeFensterfarbe(qint32 farbe) {
    zeigeSchemafarbe(Label1, farbe);
}

void TEinstellDlg::zeigeVerlaufsfarbe(qint32 farbe) {
    zeigeSchemafarbe(Label2, farbe);
}

void TEinstellDlg::zeigeKurvenfarbe(qint32 farbe) {
    setzeTextfarbe(Label3, farbe);
    setzeTextfarbe(BitBtn1, farbe);
}

void TEinstellDlg::zeigeNeuestesDatumLinks(bool ein) {
    NeuestesDatumLinksCheckBox->setChecked(ein);
}

void TEinstellDlg::zeigeInfotextImBrowser(bool ein) {
    InfotextImBrowserAnzeigenCheckBox->setChecked(ein);
}
