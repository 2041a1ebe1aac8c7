#include "dialogs/TEinfuegenform.h"

#include "dialogs/Dialogbau.h"
#include "document/Vorlage.h"
#include "platform/widgets/Dialoge.h"

using namespace dialogbau;

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

void TVorlagenliste::mousePressEvent(QMouseEvent* ereignis) {
    QListWidget::mousePressEvent(ereignis);
    emit MouseDown();
}

void TVorlagenliste::mouseReleaseEvent(QMouseEvent* ereignis) {
    QListWidget::mouseReleaseEvent(ereignis);
    emit MouseUp();
}

TEinfuegenform::TEinfuegenform(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Einfuegenform"));
    setWindowTitle(QString());
    fest(this, 820, 560);
    Label5 = platziere<QLabel>(
        this, 16, 10, 780, 18,
        QStringLiteral("Markieren Sie mit der linken Maustaste die Zeilen, die Sie einfügen möchten."));
    Label6 = platziere<QLabel>(
        this, 16, 28, 780, 18,
        QStringLiteral("Mit der Taste [Strg] und der linken Maustaste markieren Sie mehrere Zeilen."));
    ListBox1 = platziere<TVorlagenliste>(this, 16, 52, 788, 400);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Label1 = platziere<QLabel>(this, 16, 460, 160, 18, QStringLiteral("Aktuelles Dokument: "));
    Label2 = platziere<QLabel>(this, 176, 460, 620, 18, QStringLiteral("..."));
    Label3 = platziere<QLabel>(this, 16, 480, 300, 18, QStringLiteral("Einfügen oberhalb der Zeilennummer:"));
    Label4 = platziere<QLabel>(this, 320, 480, 100, 18, QStringLiteral("0"));
    BitBtn1 = platziere<QPushButton>(this, 16, 510, 500, 34,
                                     QStringLiteral("OK-Markierte Zeile(n) in aktuelles Dokument einfügen"));
    Button2 = platziere<QPushButton>(this, 704, 510, 100, 34, QStringLiteral("Abbrechen"));
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    // OK waits while the mouse is down: the choice is checked when the click is complete.
    connect(ListBox1, &TVorlagenliste::MouseDown, this, [this] { BitBtn1->setEnabled(false); });
    connect(ListBox1, &TVorlagenliste::MouseUp, this, &TEinfuegenform::pruefeAuswahl);
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        const QStringList zeilen = ausgewaehlt(ListBox1);
        if (!zeilen.isEmpty()) emit zeilenEinfuegen(zeilen);
    });
}

void TEinfuegenform::zeigeVorlage(const QStringList& zeilen) {
    ListBox1->clear();
    ListBox1->addItems(zeilen);
}

void TEinfuegenform::zeigeZiel(const QString& dateiname, int zeile) {
    Label2->setText(QStringLiteral("...") + dateiname);
    Label4->setText(QString::number(zeile));
}

void TEinfuegenform::pruefeAuswahl() {
    for (int i = 0; i < ListBox1->count(); ++i) {
        QListWidgetItem* eintrag = ListBox1->item(i);
        if (!eintrag->isSelected()) continue;
        if (DatensatzOK(eintrag->text())) {
            BitBtn1->setEnabled(true);
        } else {
            if (TDialoge* dialoge = TDialoge::aktuelle())
                dialoge->nachricht(QStringLiteral("Diese Zeile ist nicht zum Übertragen geeignet: \r\n") + u'"' +
                                   eintrag->text() + u'"');
            eintrag->setSelected(false);
        }
    }
}
