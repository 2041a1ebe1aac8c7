/*
 * Builds the info area's controls at fixed pixel places in `bereich` and switches what its large
 * box shows. Three legend labels are stacked at the top, with the abbreviations button under them.
 * The read-only info browser and the abbreviation list take the same rectangle, and the list
 * starts hidden. The button toggles between the two through ZeigeOderVersteckeAbkuerzungen. The
 * remark caption on the silver strip and the remark editor sit below.
 */
#include "app/Infobereich.h"
#include "app/Fensterbau.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>

TInfobereich::TInfobereich(QWidget* bereich, QObject* eltern) : QObject(eltern) {
    using dialogbau::platziere;
    using dialogbau::verdana;
    using fensterbau::label;
    // The legend rows sit 19 pixels apart (y 5, 24, 43). The red and black rows differ only in
    // their text colour on white.
    legendeGelb = label(bereich, QStringLiteral("      Gelber Hintergrund, bitte anklicken und Info lesen      "), 7, 5,
                       406, 16, verdana(13, true));
    legendeGelb->setObjectName(QStringLiteral("InfoLabel3"));
    setzeHintergrund(legendeGelb, farben::kGelb);
    legendeRot = label(bereich, QStringLiteral("         Roter Messwert = außerhalb Referenzbereich           "), 7, 24,
                       406, 16, verdana(13, true));
    legendeRot->setObjectName(QStringLiteral("InfoLabel2"));
    setzeHintergrund(legendeRot, farben::kWeiss);
    setzeTextfarbe(legendeRot, farben::kRot);
    legendeSchwarz = label(bereich, QStringLiteral("         Schwarzer Messwert  =   im Referenzbereich           "), 7, 43,
                       406, 16, verdana(13, true));
    legendeSchwarz->setObjectName(QStringLiteral("InfoLabel1"));
    setzeHintergrund(legendeSchwarz, farben::kWeiss);
    abkuerzungenKnopf =
        platziere<QPushButton>(bereich, 7, 62, 407, 25, QStringLiteral("Abkürzungen-Synonyme anzeigen"));
    abkuerzungenKnopf->setObjectName(QStringLiteral("AbkuerzungenZeigenButton"));
    abkuerzungenKnopf->setFont(verdana(12));
    infotext = platziere<QTextBrowser>(bereich, 8, 89, 406, 400);
    infotext->setObjectName(QStringLiteral("InfoMemo"));
    infotext->setReadOnly(true);
    // The browser does not follow a clicked link itself, so the shown info text stays in place
    // when a link is clicked.
    infotext->setOpenLinks(false);
    infotext->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    infotext->setFont(verdana(13, true));
    // This is the same rectangle as the info browser, so when it is shown the list covers the
    // browser exactly. It stays hidden until the button is pressed.
    abkuerzungsliste = platziere<QPlainTextEdit>(bereich, 8, 89, 406, 400);
    abkuerzungsliste->setObjectName(QStringLiteral("Memo_Abkuerzungen"));
    abkuerzungsliste->setLineWrapMode(QPlainTextEdit::NoWrap);
    abkuerzungsliste->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // With Tab not moving focus, a Tab key typed into the list is entered as text.
    abkuerzungsliste->setTabChangesFocus(false);
    abkuerzungsliste->hide();
    bemerkungskopf = fensterbau::silberLabel(
        bereich, QStringLiteral("                             Meine Bemerkung:                             "), 7, 495, 410,
        16);
    bemerkungskopf->setObjectName(QStringLiteral("BemerkungLabel"));
    bemerkung = platziere<QPlainTextEdit>(bereich, 8, 512, 406, 81);
    bemerkung->setObjectName(QStringLiteral("Memo3"));
    bemerkung->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    bemerkung->setTabChangesFocus(false);
    bemerkung->setFont(verdana(13, true));

    connect(abkuerzungenKnopf, &QPushButton::clicked, this, &TInfobereich::ZeigeOderVersteckeAbkuerzungen);
}

// The button's caption always names what the next click will show: the list while the info text is
// visible, and the info text while the list is visible.
void TInfobereich::ZeigeOderVersteckeAbkuerzungen() {
    if (abkuerzungsliste->isVisible()) {
        abkuerzungsliste->hide();
        abkuerzungenKnopf->setText(QStringLiteral("Abkürzungen-Synonyme anzeigen"));
        return;
    }
    // The browser's current geometry is copied on every show, so the list still covers it if the
    // browser was moved or resized since it was built. raise() puts the list above the browser.
    abkuerzungsliste->setGeometry(infotext->geometry());
    abkuerzungsliste->show();
    abkuerzungsliste->raise();
    abkuerzungenKnopf->setText(QStringLiteral("Infos anzeigen"));
}
