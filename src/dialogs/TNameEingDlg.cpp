/*
 * Builds the name dialog: three explanation labels, a name field in a bold 16-pixel font, and OK
 * and Abbrechen buttons. OK emits the typed name and Abbrechen emits abgebrochen, each before
 * closing the dialog, and the field gets the focus whenever the dialog is shown.
 */
#include "dialogs/TNameEingDlg.h"

#include "dialogs/Dialogbau.h"

using namespace dialogbau;

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

TNameEingDlg::TNameEingDlg(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("NameEingDlg"));
    setWindowTitle(QStringLiteral("Name"));
    fest(this, 420, 170);
    aufforderung = platziere<QLabel>(this, 16, 12, 390, 18, QStringLiteral("Geben Sie Ihren Namen ein:"));
    erklaerungOben = platziere<QLabel>(
        this, 16, 36, 390, 18, QStringLiteral("Der Name, gefolgt von dem aktuellen Monat und Jahr wird "));
    erklaerungUnten = platziere<QLabel>(
        this, 16, 54, 390, 18, QStringLiteral("für die Kennzeichnung der Tabellen-Dateien benutzt."));
    namensfeld = platziere<QLineEdit>(this, 16, 80, 388, 26);
    namensfeld->setFont(verdana(16, true));
    namensfeld->setObjectName(QStringLiteral("Edit1"));
    okKnopf = platziere<QPushButton>(this, 224, 124, 86, 30, QStringLiteral("OK"));
    abbrechenKnopf = platziere<QPushButton>(this, 318, 124, 86, 30, QStringLiteral("Abbrechen"));
    okKnopf->setDefault(true);
    // Both buttons close the dialog after their listeners have run.
    connect(okKnopf, &QPushButton::clicked, this, [this] {
        // The text is passed exactly as typed, neither trimmed nor checked, and may be empty.
        emit nameBestaetigt(namensfeld->text());
        accept();
    });
    connect(abbrechenKnopf, &QPushButton::clicked, this, [this] {
        emit abgebrochen();
        reject();
    });
}

void TNameEingDlg::showEvent(QShowEvent* ereignis) {
    // The focus is set on every show, not only the first, so a reopened dialog is again ready for
    // typing.
    namensfeld->setFocus();
    QDialog::showEvent(ereignis);
}
