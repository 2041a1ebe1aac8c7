// Selecting rows, composing, inserting, replacing and deleting them; the value and
// date fields with their checks. The rules are in document/Eingabe; here they are
// bound to the controls.
#include "app/TMainForm.h"
#include "document/Dezimalzahl.h"
#include "document/Eingabe.h"
#include "platform/Pfade.h"
#include "platform/Textzeilen.h"
#include "platform/widgets/Dialoge.h"
#include "platform/widgets/Ereignisfilter.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <limits>

namespace {

// Writes a field only when its text changes, and keeps the caret where it was, so a
// check that runs while the user types does not throw the caret to the end.
void setzeFeldtext(QLineEdit* feld, const QString& text) {
    if (feld->text() == text) return;
    const int stelle = feld->cursorPosition();
    feld->setText(text);
    feld->setCursorPosition(qMin(stelle, int(text.size())));
}

} // namespace

void TMainForm::verbindeBearbeitung() {
    connect(eingabe->messwertFeld, &QLineEdit::textChanged, this, [this] { MesswertGeaendert(); });
    beiEreignis(eingabe->referenzFeld, QEvent::KeyPress, [this](QEvent*) {
        ReferenzTaste();
        return false;
    });
    // Every change of the remark counts, typed, pasted or dropped, the first one too.
    connect(info->bemerkung, &QPlainTextEdit::textChanged, this, [this] {
        if (!BemerkungWirdGeladen) sitzung.bemerkungGeaendertZu(info->bemerkung->toPlainText());
    });

    connect(anzeige, &TAnsichtsbereich::zeileGewaehlt, this, [this](bool perTaste) { ZeileInAnsichtGewaehlt(perTaste); });

    connect(eingabe, &TEingabebereich::zeileEinfuegen, this, [this] { FuegeZeileEin(); });
    connect(eingabe, &TEingabebereich::zeileErsetzen, this, [this] { ErsetzeZeile(); });
    connect(eingabe, &TEingabebereich::zeileLoeschen, this, [this] { LoescheZeile(); });

    // Leaving the day field completes a single typed digit.
    connect(eingabe->tagFeld->feld(), &QLineEdit::editingFinished, this, [this] {
        eingabe->tagFeld->feld()->setModified(false);
        FuehrePfeilNach();
    });

    connect(anzeige->pfeilTimer, &QTimer::timeout, this, [this] { FuehrePfeilNach(); });
    anzeige->pfeilTimer->start();

    connect(kopieren, &QAction::triggered, this, [this] { Kopiere(); });
    beiEreignis(info->infotext->viewport(), QEvent::MouseButtonRelease, [this](QEvent*) {
        InfotextMausLosgelassen();
        return false;
    });
}

// --- Value field ---

bool TMainForm::EingabeOK(const QString& wert) {
    const eingabe::Wertpruefung pruefung = eingabe::PruefeMesswert(eingabe->untersuchungFeld->text(), wert);
    for (const QString& meldung : pruefung.meldungen)
        umgebung_.dialoge->information(meldung);
    return pruefung.ok;
}

void TMainForm::MesswertGeaendert() {
    const QString jetzt = eingabe->messwertFeld->text();
    const eingabe::Messwertfeld feld = eingabe::NormalisiereMesswertfeld(jetzt);
    if (feld.zurueckgesetzt) eingabe->stepperWert = 0;
    if (feld.text != jetzt) {
        // The rewrite comes back here with the normal text, which is then checked.
        eingabe->messwertFeld->setText(feld.text);
        return;
    }
    if (EingabeOK(feld.text)) return;

    TDialoge* dialoge = umgebung_.dialoge;
    if (dialoge->frage(eingabe::Einheitsfrage(eingabe->untersuchungFeld->text()))) {
        const QString hilfe = Ordner.arbeitsordner() + eingabe::kEingabeHilfe;
        if (QFileInfo(hilfe).isFile())
            OeffneImSystem(hilfe);
        else
            dialoge->nachricht(eingabe::kEingabeHilfeFehlt);
    }
    eingabe->SetzeMesswertZurueck();
}

// --- Reference range field ---

void TMainForm::PruefeReferenzbereich() {
    const eingabe::Referenzpruefung pruefung = eingabe::PruefeReferenzText(eingabe->referenzFeld->text());
    if (!pruefung.ersetzt) return;
    ReferenzPruefmarke = true;
    setzeFeldtext(eingabe->referenzFeld, pruefung.text);
}

void TMainForm::ReferenzTaste() {
    PruefeReferenzbereich();
    // The key's character reaches the field only after this key-down has been
    // handled; the second look at the field comes after it.
    QTimer::singleShot(0, this, [this] { ReferenzNachTaste(); });
}

void TMainForm::ReferenzNachTaste() {
    pause->warte(300);
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        if (durchgang == 1) PruefeReferenzbereich();
        if (!ReferenzPruefmarke) continue;
        umgebung_.dialoge->information(eingabe::kUnerlaubteZeichen);
        setzeFeldtext(eingabe->referenzFeld, eingabe::OhneErstesFragezeichen(eingabe->referenzFeld->text()));
        ReferenzPruefmarke = false;
    }
}

// --- Rows ---

// A click and an arrow key select alike: the row that holds the caret.
void TMainForm::ZeileInAnsichtGewaehlt(bool) {
    const int zeile = anzeige->ansicht->textCursor().blockNumber();
    anzeige->waehleZeileAus(zeile, false);
    AusgewaehlteZeile = zeile;
    eingabe->zeileLoeschenKnopf->setEnabled(true);
    eingabe->zeileErsetzenKnopf->setEnabled(true);
    AusgewaehlterText = anzeige->ansicht->textCursor().selectedText();
    info->infotext->clear();

    const auto felder = ZeileAusAnzeige(AusgewaehlterText);
    if (!felder) return; // a blank line
    kopieren->setEnabled(true);

    ZeigeZeileInEingabefeldern(*felder, false);
}

void TMainForm::ZeigeZeileInEingabefeldern(const TMesswertZeile& zeile, bool wertWieGeschrieben) {
    eingabe->ZeigeZeile(zeile, wertWieGeschrieben);
    QString name = zeile.Untersuchung;
    if (name.startsWith(u'*')) name.remove(0, 1);
    ZeigeInfotext(name);
}

void TMainForm::FuegeZeileEin() {
    TDialoge* dialoge = umgebung_.dialoge;
    const int anzahl = int(sitzung.zeilen().size());
    const int ausgewaehlt = AusgewaehlteZeile;
    const auto antwort = dialoge->eingabe(
        eingabe::kEinfuegenTitel, eingabe::EinfuegePrompt(anzahl, ausgewaehlt), QString::number(ausgewaehlt));
    if (!antwort) {
        anzeige->ansicht->setFocus();
        return;
    }
    const eingabe::Einfuegeposition stelle = eingabe::PruefeEinfuegeposition(*antwort, anzahl);
    if (!stelle.position) {
        dialoge->nachricht(stelle.meldung);
        return;
    }
    const int p = *stelle.position;
    anzeige->zeigeAnsicht(sitzung.fuegeZeileEin(
        p, eingabe::ZeileAusFeldern(eingabe->untersuchungFeld->text(), eingabe->messwertFeld->text(),
                                    eingabe->einheitFeld->text(), eingabe->referenzFeld->text())));

    AusgewaehlteZeile = p;
    anzeige->waehleZeileAus(p, true);
    // The new row ends up at the bottom of the visible part of the view.
    QScrollBar* leiste = anzeige->ansicht->verticalScrollBar();
    leiste->setValue(0);
    const QTextBlock block = anzeige->ansicht->document()->findBlockByNumber(p);
    const qreal unten = anzeige->ansicht->document()->documentLayout()->blockBoundingRect(block).bottom();
    leiste->setValue(qMax(0, qRound(unten) - leiste->pageStep()));
    anzeige->ansicht->setFocus();
}

void TMainForm::ErsetzeZeile() {
    anzeige->ansicht->setFocus();
    if (AusgewaehlteZeile < 0) return;
    // Past the last row (in an empty view) the composed row is added at the end.
    AusgewaehlteZeile = qMin(AusgewaehlteZeile, int(sitzung.zeilen().size()));
    anzeige->zeigeAnsicht(sitzung.ersetzeZeile(
        AusgewaehlteZeile, eingabe::ZeileAusFeldern(eingabe->untersuchungFeld->text(), eingabe->messwertFeld->text(),
                                                    eingabe->einheitFeld->text(), eingabe->referenzFeld->text())));

    QTimer::singleShot(0, this, [this] { anzeige->ansicht->verticalScrollBar()->setValue(0); });
    anzeige->waehleZeileAus(AusgewaehlteZeile, true);
}

void TMainForm::LoescheZeile() {
    const QTextBlock block = anzeige->ansicht->document()->findBlockByNumber(AusgewaehlteZeile);
    if (AusgewaehlteZeile < 0 || AusgewaehlteZeile >= sitzung.zeilen().size() || !block.isValid()) return;

    // Only this line goes; the others keep their marks.
    QTextCursor cursor(anzeige->ansicht->document());
    if (block.next().isValid()) {
        cursor.setPosition(block.position());
        cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else if (block.previous().isValid()) {
        cursor.setPosition(block.previous().position() + block.previous().length() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
    sitzung.loescheZeile(AusgewaehlteZeile);

    AusgewaehlteZeile = -1;
    eingabe->zeileLoeschenKnopf->setEnabled(false);
    eingabe->untersuchungFeld->clear();
    eingabe->messwertFeld->clear(); // the value field turns this into "0"
    eingabe->einheitFeld->clear();
    eingabe->referenzFeld->clear();
}

// --- Date fields ---

void TMainForm::FuehrePfeilNach() {
    anzeige->RichtePfeilAus();
    eingabe->VervollstaendigeTag(!sitzung.dokument().Monat.isEmpty(), sitzung.dokument().Jahr);
}

// --- Copy ---

void TMainForm::Kopiere() {
    QString text;
    if (info->infotext->textCursor().hasSelection())
        text = info->infotext->textCursor().selection().toPlainText();
    else if (anzeige->ansicht->textCursor().hasSelection())
        text = anzeige->ansicht->textCursor().selection().toPlainText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void TMainForm::InfotextMausLosgelassen() {
    if (info->infotext->textCursor().hasSelection()) kopieren->setEnabled(true);
}
