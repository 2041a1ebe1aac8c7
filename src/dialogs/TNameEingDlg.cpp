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
    Label1 = platziere<QLabel>(this, 16, 12, 390, 18, QStringLiteral("Geben Sie Ihren Namen ein:"));
    Label2 = platziere<QLabel>(this, 16, 36, 390, 18,
                               QStringLiteral("Der Name, gefolgt von dem aktuellen Monat und Jahr wird "));
    Label3 = platziere<QLabel>(this, 16, 54, 390, 18, QStringLiteral("für die Kennzeichnung der Tabellen-Dateien benutzt."));
    Edit1 = platziere<QLineEdit>(this, 16, 80, 388, 26);
    Edit1->setFont(verdana(16, true));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    OKBtn = platziere<QPushButton>(this, 224, 124, 86, 30, QStringLiteral("OK"));
    CancelBtn = platziere<QPushButton>(this, 318, 124, 86, 30, QStringLiteral("Abbrechen"));
    OKBtn->setDefault(true);
    // Both buttons close the dialog after their listeners have run.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        emit nameBestaetigt(Edit1->text());
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        emit abgebrochen();
        reject();
    });
}

void TNameEingDlg::showEvent(QShowEvent* ereignis) {
    Edit1->setFocus();
    QDialog::showEvent(ereignis);
}
