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

bool istPfeiltaste(int taste) {
    return taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_Left || taste == Qt::Key_Right;
}

} // namespace

void TMainForm::verbindeBearbeitung() {
    connect(messwertFeld, &QLineEdit::textChanged, this, [this] { MesswertGeaendert(); });
    beiEreignis(referenzFeld, QEvent::KeyPress, [this](QEvent*) {
        ReferenzTaste();
        return false;
    });
    // Every change of the remark counts, typed, pasted or dropped, the first one too.
    connect(bemerkung, &QPlainTextEdit::textChanged, this, [this] {
        if (!BemerkungWirdGeladen) sitzung.bemerkungGeaendertZu(bemerkung->toPlainText());
    });

    // The caret stands where the user clicked only after the view has handled the
    // press; the row is selected right after that.
    beiEreignis(ansicht->viewport(), QEvent::MouseButtonPress, [this](QEvent*) {
        QMetaObject::invokeMethod(
            this, [this] { ZeileInAnsichtGewaehlt(false); }, Qt::QueuedConnection);
        return false;
    });
    beiEreignis(ansicht, QEvent::KeyRelease, [this](QEvent* e) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        if (!taste->isAutoRepeat() && istPfeiltaste(taste->key())) ZeileInAnsichtGewaehlt(true);
        return false;
    });

    connect(zeileEinfuegenKnopf, &QPushButton::clicked, this, [this] { FuegeZeileEin(); });
    connect(zeileErsetzenKnopf, &QPushButton::clicked, this, [this] { ErsetzeZeile(); });
    connect(zeileLoeschenKnopf, &QPushButton::clicked, this, [this] { LoescheZeile(); });
    connect(wertStepper, &TSpinButton::UpClick, this, [this] { WertHoch(); });
    connect(wertStepper, &TSpinButton::DownClick, this, [this] { WertRunter(); });

    // Typed text reaches the month field's line, a spin click only the spin box.
    connect(monatFeld->feld(), &QLineEdit::textChanged, this, [this] { MonatGeaendert(); });
    connect(monatFeld, &QSpinBox::textChanged, this, [this] { MonatGeaendert(); });
    // Leaving a field completes a single typed digit.
    connect(monatFeld->feld(), &QLineEdit::editingFinished, this, [this] {
        monatFeld->feld()->setModified(false);
        MonatGeaendert();
    });
    connect(tagFeld->feld(), &QLineEdit::editingFinished, this, [this] {
        tagFeld->feld()->setModified(false);
        FuehrePfeilNach();
    });
    for (TSpinEdit* feld : {tagFeld, jahrFeld})
        for (QObject* ziel : {static_cast<QObject*>(feld), static_cast<QObject*>(feld->feld())})
            beiEreignis(ziel, QEvent::KeyPress, [this](QEvent* e) { return DatumsfeldKeyDown(e); });

    connect(pfeilTimer, &QTimer::timeout, this, [this] { FuehrePfeilNach(); });
    pfeilTimer->start();

    connect(kopieren, &QAction::triggered, this, [this] { Kopiere(); });
    beiEreignis(infotext->viewport(), QEvent::MouseButtonRelease, [this](QEvent*) {
        InfotextMausLosgelassen();
        return false;
    });
    beiEreignis(zeilenpfeil, QEvent::MouseButtonRelease, [this](QEvent*) {
        PfeilGeklickt();
        return false;
    });
}

// --- Value field ---

bool TMainForm::EingabeOK(const QString& wert) {
    const eingabe::Wertpruefung pruefung = eingabe::PruefeMesswert(untersuchungFeld->text(), wert);
    for (const QString& meldung : pruefung.meldungen)
        umgebung_.dialoge->information(meldung);
    return pruefung.ok;
}

void TMainForm::SetzeMesswertZurueck() {
    stepperWert = 0;
    messwertFeld->setText(QStringLiteral("0"));
}

void TMainForm::MesswertGeaendert() {
    const QString jetzt = messwertFeld->text();
    const eingabe::Messwertfeld feld = eingabe::NormalisiereMesswertfeld(jetzt);
    if (feld.zurueckgesetzt) stepperWert = 0;
    if (feld.text != jetzt) {
        // The rewrite comes back here with the normal text, which is then checked.
        messwertFeld->setText(feld.text);
        return;
    }
    if (EingabeOK(feld.text)) return;

    TDialoge* dialoge = umgebung_.dialoge;
    if (dialoge->frage(eingabe::Einheitsfrage(untersuchungFeld->text()))) {
        const QString hilfe = Ordner.arbeitsordner() + eingabe::kEingabeHilfe;
        if (QFileInfo(hilfe).isFile())
            OeffneImSystem(hilfe);
        else
            dialoge->nachricht(eingabe::kEingabeHilfeFehlt);
    }
    SetzeMesswertZurueck();
}

// --- Reference range field ---

void TMainForm::PruefeReferenzbereich() {
    const eingabe::Referenzpruefung pruefung = eingabe::PruefeReferenzText(referenzFeld->text());
    if (!pruefung.ersetzt) return;
    ReferenzPruefmarke = true;
    setzeFeldtext(referenzFeld, pruefung.text);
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
        setzeFeldtext(referenzFeld, eingabe::OhneErstesFragezeichen(referenzFeld->text()));
        ReferenzPruefmarke = false;
    }
}

// --- Rows ---

// A click and an arrow key select alike: the row that holds the caret.
void TMainForm::ZeileInAnsichtGewaehlt(bool) {
    const int zeile = ansicht->textCursor().blockNumber();
    waehleZeileAus(zeile, false);
    AusgewaehlteZeile = zeile;
    zeileLoeschenKnopf->setEnabled(true);
    zeileErsetzenKnopf->setEnabled(true);
    AusgewaehlterText = ansicht->textCursor().selectedText();
    infotext->clear();

    const auto felder = ZeileAusAnzeige(AusgewaehlterText);
    if (!felder) return; // a blank line
    kopieren->setEnabled(true);

    ZeigeZeileInEingabefeldern(*felder, false);
}

void TMainForm::ZeigeZeileInEingabefeldern(const TMesswertZeile& zeile, bool wertWieGeschrieben) {
    QString wert = zeile.Messwert;
    if (!wertWieGeschrieben)
        wert = eingabe::WertFuersEingabefeld(wert);
    else if (wert == u"?")
        wert = QStringLiteral("0");
    untersuchungFeld->setText(zeile.Untersuchung);
    messwertFeld->setText(wert);
    einheitFeld->setText(zeile.Einheit);
    referenzFeld->setText(zeile.Referenzbereich);
    if (const auto festwert = eingabe::FestwertAus(wert)) stepperWert = *festwert;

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
        ansicht->setFocus();
        return;
    }
    const eingabe::Einfuegeposition stelle = eingabe::PruefeEinfuegeposition(*antwort, anzahl);
    if (!stelle.position) {
        dialoge->nachricht(stelle.meldung);
        return;
    }
    const int p = *stelle.position;
    zeigeAnsicht(sitzung.fuegeZeileEin(p, eingabe::ZeileAusFeldern(untersuchungFeld->text(), messwertFeld->text(),
                                                                  einheitFeld->text(), referenzFeld->text())));

    AusgewaehlteZeile = p;
    waehleZeileAus(p, true);
    // The new row ends up at the bottom of the visible part of the view.
    QScrollBar* leiste = ansicht->verticalScrollBar();
    leiste->setValue(0);
    const QTextBlock block = ansicht->document()->findBlockByNumber(p);
    const qreal unten = ansicht->document()->documentLayout()->blockBoundingRect(block).bottom();
    leiste->setValue(qMax(0, qRound(unten) - leiste->pageStep()));
    ansicht->setFocus();
}

void TMainForm::ErsetzeZeile() {
    ansicht->setFocus();
    if (AusgewaehlteZeile < 0) return;
    // Past the last row (in an empty view) the composed row is added at the end.
    AusgewaehlteZeile = qMin(AusgewaehlteZeile, int(sitzung.zeilen().size()));
    zeigeAnsicht(sitzung.ersetzeZeile(AusgewaehlteZeile,
                                      eingabe::ZeileAusFeldern(untersuchungFeld->text(), messwertFeld->text(),
                                                               einheitFeld->text(), referenzFeld->text())));

    QTimer::singleShot(0, this, [this] { ansicht->verticalScrollBar()->setValue(0); });
    waehleZeileAus(AusgewaehlteZeile, true);
}

void TMainForm::LoescheZeile() {
    const QTextBlock block = ansicht->document()->findBlockByNumber(AusgewaehlteZeile);
    if (AusgewaehlteZeile < 0 || AusgewaehlteZeile >= sitzung.zeilen().size() || !block.isValid()) return;

    // Only this line goes; the others keep their marks.
    QTextCursor cursor(ansicht->document());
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
    zeileLoeschenKnopf->setEnabled(false);
    untersuchungFeld->clear();
    messwertFeld->clear(); // the value field turns this into "0"
    einheitFeld->clear();
    referenzFeld->clear();
}

// --- Value stepper ---

namespace {
qint64 schrittweite(const TMainForm& form) {
    const std::pair<const QRadioButton*, qint64> schritte[] = {{form.zehnerschritte, 100000},
                                                               {form.einerschritte, 10000},
                                                               {form.zehntelschritte, 1000},
                                                               {form.hundertstelschritte, 100}};
    for (const auto& [knopf, schritt] : schritte)
        if (knopf->isChecked()) return schritt;
    return 100000;
}
} // namespace

void TMainForm::WertHoch() {
    const qint64 schritt = schrittweite(*this);
    stepperWert = stepperWert > std::numeric_limits<qint64>::max() - schritt ? std::numeric_limits<qint64>::max()
                                                                       : stepperWert + schritt;
    messwertFeld->setText(dezimalzahl::alsText(stepperWert));
}

void TMainForm::WertRunter() {
    if (stepperWert <= 0) {
        stepperWert = 0;
        messwertFeld->setText(QStringLiteral("0"));
        return;
    }
    stepperWert -= schrittweite(*this);
    messwertFeld->setText(dezimalzahl::alsText(stepperWert));
}

// --- Date fields ---

namespace {

// The user has typed one digit of a day or month: it waits for the second ("0", then "3"
// makes "03") and is completed when the field is left.
bool ersteZifferGetippt(const TSpinEdit* feld) {
    return feld->feld()->isModified() && feld->Text().size() == 1;
}

} // namespace

void TMainForm::MonatGeaendert() {
    if (ersteZifferGetippt(monatFeld)) return;
    const QString jetzt = monatFeld->Text();
    const QString monat = eingabe::NormalisiereMonat(jetzt);
    if (monat != jetzt) monatFeld->setText(monat);
}

bool TMainForm::DatumsfeldKeyDown(QEvent* ereignis) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    // Tab keeps moving the focus on; it puts nothing into the field.
    const bool erlaubt = (taste >= Qt::Key_0 && taste <= Qt::Key_9) || taste == Qt::Key_Left ||
                         taste == Qt::Key_Right || taste == Qt::Key_Delete || taste == Qt::Key_Tab ||
                         taste == Qt::Key_Backtab;
    return !erlaubt;
}

void TMainForm::FuehrePfeilNach() {
    // The arrow points at the selected row (at the caret when nothing is selected).
    QTextCursor anfang = ansicht->textCursor();
    anfang.setPosition(anfang.selectionStart());
    const int hoehe = ansicht->viewport()->y() + ansicht->cursorRect(anfang).top();
    zeilenpfeil->move(1, dokumentbereich->y() + ansicht->y() + hoehe);

    if (ersteZifferGetippt(tagFeld)) return;
    const QString tag = tagFeld->Text();
    const QString neu =
        eingabe::NormalisiereTag(tag, !sitzung.dokument().Monat.isEmpty(), monatFeld->Text(), sitzung.dokument().Jahr);
    if (neu != tag) tagFeld->setText(neu);
}

// --- Copy ---

void TMainForm::Kopiere() {
    QString text;
    if (infotext->textCursor().hasSelection())
        text = infotext->textCursor().selection().toPlainText();
    else if (ansicht->textCursor().hasSelection())
        text = ansicht->textCursor().selection().toPlainText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void TMainForm::InfotextMausLosgelassen() {
    if (infotext->textCursor().hasSelection()) kopieren->setEnabled(true);
}

void TMainForm::PfeilGeklickt() {
    ansicht->setFocus();
}
