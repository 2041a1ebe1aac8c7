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
    connect(MesswertEdit, &QLineEdit::textChanged, this, [this] { MesswertEditChange(); });
    beiEreignis(NormalbereichEdit, QEvent::KeyPress, [this](QEvent*) {
        NormalbereichEditKeyDown();
        return false;
    });
    // Every change of the remark counts, typed, pasted or dropped, the first one too.
    connect(Memo3, &QPlainTextEdit::textChanged, this, [this] {
        if (!BemerkungWirdGeladen) Dokument.BemerkungGeaendert = true;
    });

    // The caret stands where the user clicked only after the view has handled the
    // press; the row is selected right after that.
    beiEreignis(RichEdit1->viewport(), QEvent::MouseButtonPress, [this](QEvent*) {
        QMetaObject::invokeMethod(
            this, [this] { RichEdit1ZeileWaehlen(false); }, Qt::QueuedConnection);
        return false;
    });
    beiEreignis(RichEdit1, QEvent::KeyRelease, [this](QEvent* e) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        if (!taste->isAutoRepeat() && istPfeiltaste(taste->key())) RichEdit1ZeileWaehlen(true);
        return false;
    });

    connect(ZeileEinfuegenBtn, &QPushButton::clicked, this, [this] { ZeileEinfuegenBtnClick(); });
    connect(ZeileErsetzenBtn, &QPushButton::clicked, this, [this] { ZeileErsetzenBtnClick(); });
    connect(ZeileLoeschenBtn, &QPushButton::clicked, this, [this] { ZeileLoeschenBtnClick(); });
    connect(SpinButton2, &TSpinButton::UpClick, this, [this] { SpinButton2UpClick(); });
    connect(SpinButton2, &TSpinButton::DownClick, this, [this] { SpinButton2DownClick(); });

    // Typed text reaches the month field's line, a spin click only the spin box.
    connect(SpinEdit2->feld(), &QLineEdit::textChanged, this, [this] { SpinEdit2Change(); });
    connect(SpinEdit2, &QSpinBox::textChanged, this, [this] { SpinEdit2Change(); });
    // Leaving a field completes a single typed digit.
    connect(SpinEdit2->feld(), &QLineEdit::editingFinished, this, [this] {
        SpinEdit2->feld()->setModified(false);
        SpinEdit2Change();
    });
    connect(SpinEdit1->feld(), &QLineEdit::editingFinished, this, [this] {
        SpinEdit1->feld()->setModified(false);
        Timer2Timer();
    });
    for (TSpinEdit* feld : {SpinEdit1, SpinEdit3})
        for (QObject* ziel : {static_cast<QObject*>(feld), static_cast<QObject*>(feld->feld())})
            beiEreignis(ziel, QEvent::KeyPress, [this](QEvent* e) { return DatumsfeldKeyDown(e); });

    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    Timer2->start();

    connect(kopieren1, &QAction::triggered, this, [this] { kopieren1Click(); });
    beiEreignis(InfoMemo->viewport(), QEvent::MouseButtonRelease, [this](QEvent*) {
        InfoMemoMouseUp();
        return false;
    });
    beiEreignis(PfeilImage, QEvent::MouseButtonRelease, [this](QEvent*) {
        PfeilImageClick();
        return false;
    });
}

// --- Value field ---

bool TMainForm::EingabeOK(const QString& wert) {
    const eingabe::Wertpruefung pruefung = eingabe::PruefeMesswert(UntersuchungEdit->text(), wert);
    for (const QString& meldung : pruefung.meldungen)
        umgebung_.dialoge->information(meldung);
    return pruefung.ok;
}

void TMainForm::SetzeMesswertZurueck() {
    Festwert = 0;
    MesswertEdit->setText(QStringLiteral("0"));
}

void TMainForm::MesswertEditChange() {
    const QString jetzt = MesswertEdit->text();
    const eingabe::Messwertfeld feld = eingabe::NormalisiereMesswertfeld(jetzt);
    if (feld.zurueckgesetzt) Festwert = 0;
    if (feld.text != jetzt) {
        // The rewrite comes back here with the normal text, which is then checked.
        MesswertEdit->setText(feld.text);
        return;
    }
    if (EingabeOK(feld.text)) return;

    TDialoge* dialoge = umgebung_.dialoge;
    if (dialoge->frage(eingabe::Einheitsfrage(UntersuchungEdit->text()))) {
        const QString hilfe = pfade::mitTrenner(Arbeitsordner) + eingabe::kEingabeHilfe;
        if (QFileInfo(hilfe).isFile())
            OeffneImSystem(hilfe);
        else
            dialoge->nachricht(eingabe::kEingabeHilfeFehlt);
    }
    SetzeMesswertZurueck();
}

// --- Reference range field ---

void TMainForm::PruefeReferenzb_Text() {
    const eingabe::Referenzpruefung pruefung = eingabe::PruefeReferenzText(NormalbereichEdit->text());
    if (!pruefung.ersetzt) return;
    ReferenzPruefmarke = true;
    setzeFeldtext(NormalbereichEdit, pruefung.text);
}

void TMainForm::NormalbereichEditKeyDown() {
    PruefeReferenzb_Text();
    // The key's character reaches the field only after this key-down has been
    // handled; the second look at the field comes after it.
    QTimer::singleShot(0, this, [this] { NormalbereichNachTaste(); });
}

void TMainForm::NormalbereichNachTaste() {
    MachPause1->warte(300);
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        if (durchgang == 1) PruefeReferenzb_Text();
        if (!ReferenzPruefmarke) continue;
        umgebung_.dialoge->information(eingabe::kUnerlaubteZeichen);
        setzeFeldtext(NormalbereichEdit, eingabe::OhneErstesFragezeichen(NormalbereichEdit->text()));
        ReferenzPruefmarke = false;
    }
}

// --- Rows ---

// A click and an arrow key select alike: the row that holds the caret.
void TMainForm::RichEdit1ZeileWaehlen(bool) {
    const int zeile = RichEdit1->textCursor().blockNumber();
    waehleZeileAus(zeile, false);
    AusgewaehlteZeile = zeile;
    ZeileLoeschenBtn->setEnabled(true);
    ZeileErsetzenBtn->setEnabled(true);
    AusgewaehlterText = RichEdit1->textCursor().selectedText();
    InfoMemo->clear();

    const auto felder = ZeileAusAnzeige(AusgewaehlterText);
    if (!felder) return; // a blank line
    kopieren1->setEnabled(true);

    ZeigeZeileInEingabefeldern(*felder, false);
}

void TMainForm::ZeigeZeileInEingabefeldern(const TMesswertZeile& zeile, bool wertWieGeschrieben) {
    QString wert = zeile.Messwert;
    if (!wertWieGeschrieben)
        wert = eingabe::WertFuersEingabefeld(wert);
    else if (wert == u"?")
        wert = QStringLiteral("0");
    UntersuchungEdit->setText(zeile.Untersuchung);
    MesswertEdit->setText(wert);
    EinheitEdit->setText(zeile.Einheit);
    NormalbereichEdit->setText(zeile.Referenzbereich);
    if (const auto festwert = eingabe::FestwertAus(wert)) Festwert = *festwert;

    QString name = zeile.Untersuchung;
    if (name.startsWith(u'*')) name.remove(0, 1);
    ZeigeInfotext(name);
}

void TMainForm::ZeileEinfuegenBtnClick() {
    TDialoge* dialoge = umgebung_.dialoge;
    QStringList zeilen = Anzeigezeilen();
    const int anzahl = int(zeilen.size());
    const int ausgewaehlt = AusgewaehlteZeile;
    const auto antwort = dialoge->eingabe(
        eingabe::kEinfuegenTitel, eingabe::EinfuegePrompt(anzahl, ausgewaehlt), QString::number(ausgewaehlt));
    if (!antwort) {
        RichEdit1->setFocus();
        return;
    }
    const eingabe::Einfuegeposition stelle = eingabe::PruefeEinfuegeposition(*antwort, anzahl);
    if (!stelle.position) {
        dialoge->nachricht(stelle.meldung);
        return;
    }
    const int p = *stelle.position;
    zeilen.insert(p, eingabe::ZeileAusFeldern(UntersuchungEdit->text(), MesswertEdit->text(),
                                              EinheitEdit->text(), NormalbereichEdit->text()));
    RichEdit1->setPlainText(zeilen.join(u'\n'));
    MachRicheditMarkierungenNachBearbeitung();

    AusgewaehlteZeile = p;
    waehleZeileAus(p, true);
    // The new row ends up at the bottom of the visible part of the view.
    QScrollBar* leiste = RichEdit1->verticalScrollBar();
    leiste->setValue(0);
    const QTextBlock block = RichEdit1->document()->findBlockByNumber(p);
    const qreal unten = RichEdit1->document()->documentLayout()->blockBoundingRect(block).bottom();
    leiste->setValue(qMax(0, qRound(unten) - leiste->pageStep()));

    Dokument.Geaendert = true;
    RichEdit1->setFocus();
}

void TMainForm::ZeileErsetzenBtnClick() {
    RichEdit1->setFocus();
    if (AusgewaehlteZeile < 0) return;
    QStringList zeilen = Anzeigezeilen();
    if (AusgewaehlteZeile < zeilen.size()) zeilen.removeAt(AusgewaehlteZeile);
    // In an empty view there is no row to replace: the composed row becomes its first.
    AusgewaehlteZeile = qMin(AusgewaehlteZeile, int(zeilen.size()));
    zeilen.insert(AusgewaehlteZeile,
                  eingabe::ZeileAusFeldern(UntersuchungEdit->text(), MesswertEdit->text(),
                                           EinheitEdit->text(), NormalbereichEdit->text()));
    RichEdit1->setPlainText(zeilen.join(u'\n'));
    MachRicheditMarkierungenNachBearbeitung();

    QTimer::singleShot(0, this, [this] { RichEdit1->verticalScrollBar()->setValue(0); });
    waehleZeileAus(AusgewaehlteZeile, true);
    Dokument.Geaendert = true;
}

void TMainForm::ZeileLoeschenBtnClick() {
    const QTextBlock block = RichEdit1->document()->findBlockByNumber(AusgewaehlteZeile);
    if (AusgewaehlteZeile < 0 || AusgewaehlteZeile >= Anzeigezeilen().size() || !block.isValid()) return;

    // Only this line goes; the others keep their marks.
    QTextCursor cursor(RichEdit1->document());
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

    AusgewaehlteZeile = -1;
    ZeileLoeschenBtn->setEnabled(false);
    Dokument.Geaendert = true;
    UntersuchungEdit->clear();
    MesswertEdit->clear(); // the value field turns this into "0"
    EinheitEdit->clear();
    NormalbereichEdit->clear();
}

// --- Value stepper ---

namespace {
qint64 schrittweite(const TMainForm& form) {
    const std::pair<const QRadioButton*, qint64> schritte[] = {{form.RadioButton1, 100000},
                                                               {form.RadioButton2, 10000},
                                                               {form.RadioButton3, 1000},
                                                               {form.RadioButton4, 100}};
    for (const auto& [knopf, schritt] : schritte)
        if (knopf->isChecked()) return schritt;
    return 100000;
}
} // namespace

void TMainForm::SpinButton2UpClick() {
    const qint64 schritt = schrittweite(*this);
    Festwert = Festwert > std::numeric_limits<qint64>::max() - schritt ? std::numeric_limits<qint64>::max()
                                                                       : Festwert + schritt;
    MesswertEdit->setText(dezimalzahl::alsText(Festwert));
}

void TMainForm::SpinButton2DownClick() {
    if (Festwert <= 0) {
        Festwert = 0;
        MesswertEdit->setText(QStringLiteral("0"));
        return;
    }
    Festwert -= schrittweite(*this);
    MesswertEdit->setText(dezimalzahl::alsText(Festwert));
}

// --- Date fields ---

namespace {

// The user has typed one digit of a day or month: it waits for the second ("0", then "3"
// makes "03") and is completed when the field is left.
bool ersteZifferGetippt(const TSpinEdit* feld) {
    return feld->feld()->isModified() && feld->Text().size() == 1;
}

} // namespace

void TMainForm::SpinEdit2Change() {
    if (ersteZifferGetippt(SpinEdit2)) return;
    const QString jetzt = SpinEdit2->Text();
    const QString monat = eingabe::NormalisiereMonat(jetzt);
    if (monat != jetzt) SpinEdit2->setText(monat);
}

bool TMainForm::DatumsfeldKeyDown(QEvent* ereignis) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    // Tab keeps moving the focus on; it puts nothing into the field.
    const bool erlaubt = (taste >= Qt::Key_0 && taste <= Qt::Key_9) || taste == Qt::Key_Left ||
                         taste == Qt::Key_Right || taste == Qt::Key_Delete || taste == Qt::Key_Tab ||
                         taste == Qt::Key_Backtab;
    return !erlaubt;
}

void TMainForm::Timer2Timer() {
    // The arrow points at the selected row (at the caret when nothing is selected).
    QTextCursor anfang = RichEdit1->textCursor();
    anfang.setPosition(anfang.selectionStart());
    const int hoehe = RichEdit1->viewport()->y() + RichEdit1->cursorRect(anfang).top();
    PfeilImage->move(1, Panel1->y() + RichEdit1->y() + hoehe);

    if (ersteZifferGetippt(SpinEdit1)) return;
    const QString tag = SpinEdit1->Text();
    const QString neu =
        eingabe::NormalisiereTag(tag, !Dokument.Monat.isEmpty(), SpinEdit2->Text(), Dokument.Jahr);
    if (neu != tag) SpinEdit1->setText(neu);
}

// --- Copy ---

void TMainForm::kopieren1Click() {
    QString text;
    if (InfoMemo->textCursor().hasSelection())
        text = InfoMemo->textCursor().selection().toPlainText();
    else if (RichEdit1->textCursor().hasSelection())
        text = RichEdit1->textCursor().selection().toPlainText();
    if (!text.isEmpty()) QGuiApplication::clipboard()->setText(text);
}

void TMainForm::InfoMemoMouseUp() {
    if (InfoMemo->textCursor().hasSelection()) kopieren1->setEnabled(true);
}

void TMainForm::PfeilImageClick() {
    RichEdit1->setFocus();
}
