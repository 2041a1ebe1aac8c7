/*
 * Builds the info dialog: the program icon, the product name joined with the version macro, a
 * wrapped description and an OK button that accepts. Widgets are placed with the layout helpers
 * from Dialogbau.h.
 */
#include "dialogs/TAboutBox.h"

#include "Version.h"
#include "dialogs/Dialogbau.h"
#include "platform/widgets/Anwendung.h"

using namespace dialogbau;

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

TAboutBox::TAboutBox(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Info"));
    fest(this, 400, 210);
    programmsymbol = platziere<QLabel>(this, 16, 16, 48, 48);
    // The application icon is rendered at 48 by 48 to fill its label exactly.
    programmsymbol->setPixmap(Programmsymbol().pixmap(48, 48));
    // The macro is joined to the literal at compile time, so VELTARO_VERSION must expand to a
    // string literal.
    produktname = platziere<QLabel>(this, 80, 20, 300, 24, QStringLiteral("Veltaro " VELTARO_VERSION));
    produktname->setFont(verdana(19, true));
    beschreibung =
        platziere<QLabel>(this, 80, 56, 300, 90,
                          QStringLiteral("Veltaro zeigt Ihre eingetragenen Blutwerte als Verlaufsdiagramm im "
                                         "Browser an."));
    beschreibung->setWordWrap(true);
    okKnopf = platziere<QPushButton>(this, 157, 164, 86, 30, QStringLiteral("OK"));
    okKnopf->setDefault(true);
    connect(okKnopf, &QPushButton::clicked, this, &QDialog::accept);
}
