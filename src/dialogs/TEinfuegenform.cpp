/*
 * Sets up the insertion dialog and checks each choice in the template list. A mouse press on the
 * list disables OK. When the button is released, pruefeAuswahl keeps only the selected lines that
 * DatensatzOK accepts and enables OK if one of them passes. OK then sends the chosen lines in list
 * order through zeilenEinfuegen. zeigeVorlage and zeigeZiel fill the list and the target labels
 * before the dialog is shown.
 */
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
    markierenHinweis = platziere<QLabel>(
        this, 16, 10, 780, 18,
        QStringLiteral("Markieren Sie mit der linken Maustaste die Zeilen, die Sie einfügen möchten."));
    mehrfachHinweis = platziere<QLabel>(
        this, 16, 28, 780, 18,
        QStringLiteral("Mit der Taste [Strg] und der linken Maustaste markieren Sie mehrere Zeilen."));
    vorlagenliste = platziere<TVorlagenliste>(this, 16, 52, 788, 400);
    vorlagenliste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    dokumentKopf = platziere<QLabel>(this, 16, 460, 160, 18, QStringLiteral("Aktuelles Dokument: "));
    dokumentname = platziere<QLabel>(this, 176, 460, 620, 18, QStringLiteral("..."));
    zeilenKopf =
        platziere<QLabel>(this, 16, 480, 300, 18, QStringLiteral("Einfügen oberhalb der Zeilennummer:"));
    zeilennummer = platziere<QLabel>(this, 320, 480, 100, 18, QStringLiteral("0"));
    okKnopf = platziere<QPushButton>(this, 16, 510, 500, 34,
                                     QStringLiteral("OK-Markierte Zeile(n) in aktuelles Dokument einfügen"));
    abbrechenKnopf = platziere<QPushButton>(this, 704, 510, 100, 34, QStringLiteral("Abbrechen"));
    connect(abbrechenKnopf, &QPushButton::clicked, this, &QDialog::reject);
    // OK waits while the mouse is down: the choice is checked when the click is complete.
    connect(vorlagenliste, &TVorlagenliste::MouseDown, this, [this] { okKnopf->setEnabled(false); });
    connect(vorlagenliste, &TVorlagenliste::MouseUp, this, &TEinfuegenform::pruefeAuswahl);
    connect(okKnopf, &QPushButton::clicked, this, [this] {
        // If nothing is selected, no signal is sent. OK never closes the dialog by itself.
        const QStringList zeilen = ausgewaehlt(vorlagenliste);
        if (!zeilen.isEmpty()) emit zeilenEinfuegen(zeilen);
    });
}

void TEinfuegenform::zeigeVorlage(const QStringList& zeilen) {
    // The list is cleared first, so a second call replaces the previous template instead of
    // appending to it.
    vorlagenliste->clear();
    vorlagenliste->addItems(zeilen);
}

void TEinfuegenform::zeigeZiel(const QString& dateiname, int zeile) {
    // Prefixes the file name with "...", the same text the label shows before any target is set.
    dokumentname->setText(QStringLiteral("...") + dateiname);
    zeilennummer->setText(QString::number(zeile));
}

// Walks every item, not only the one just clicked. Selected lines that fail DatensatzOK are
// reported and deselected, and any passing line enables OK. For example, with three lines selected
// and the second failing, one message appears, the second line loses its selection and OK is
// enabled. If none pass, OK stays disabled from the mouse press.
void TEinfuegenform::pruefeAuswahl() {
    for (int i = 0; i < vorlagenliste->count(); ++i) {
        QListWidgetItem* eintrag = vorlagenliste->item(i);
        if (!eintrag->isSelected()) continue;
        if (DatensatzOK(eintrag->text())) {
            okKnopf->setEnabled(true);
        } else {
            // With no current TDialoge, no message is shown, but the line is still deselected.
            if (TDialoge* dialoge = TDialoge::aktuelle())
                dialoge->nachricht(QStringLiteral("Diese Zeile ist nicht zum Übertragen geeignet: \r\n") + u'"' +
                                   eintrag->text() + u'"');
            eintrag->setSelected(false);
        }
    }
}
