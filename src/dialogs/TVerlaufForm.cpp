#include "dialogs/TVerlaufForm.h"

#include "dialogs/Dialogbau.h"

using namespace dialogbau;

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

TVerlaufForm::TVerlaufForm(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("VerlaufForm"));
    setWindowTitle(QStringLiteral("Verlaufsdiagramm"));
    fest(this, 900, 560);
    const QFont schrift = verdana(13, true);
    Label1 = platziere<QLabel>(this, 16, 10, 420, 18, QStringLiteral("  Bei diesen Labor-Untersuchungen waren die Werte   "));
    Label2 = platziere<QLabel>(this, 16, 28, 420, 18, QStringLiteral("  mindestens einmal außerhalb des Referenzbereichs:  "));
    Label3 = platziere<QLabel>(this, 460, 10, 420, 18, QStringLiteral("     Alle eingetragene Labor - Untersuchungen aus:    "));
    Label4 = platziere<QLabel>(this, 460, 28, 420, 18);
    ListBox1 = platziere<QListWidget>(this, 16, 50, 420, 400);
    ListBox2 = platziere<QListWidget>(this, 460, 50, 420, 400);
    Label5 = platziere<QLabel>(this, 16, 460, 864, 18,
                               QStringLiteral("                 Markieren Sie oben eine Untersuchung und betätigen Sie "
                                              "danach den OK-Schalter.                    "));
    OKBtn = platziere<QPushButton>(this, 16, 500, 420, 40, QStringLiteral("  OK - Erstelle das Verlaufsdiagramm"));
    Button2 = platziere<QPushButton>(this, 460, 500, 420, 40, QStringLiteral("Abbrechen"));
    MarkierteZeileLabel = platziere<QLabel>(this, 0, 0, 10, 10);
    MarkierteZeileLabel->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, ListBox1, ListBox2,
                                                     OKBtn, Button2})
        w->setFont(schrift);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(p);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}
