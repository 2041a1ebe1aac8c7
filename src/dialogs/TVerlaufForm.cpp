/*
 * Lets the user pick one or more lab tests for a trend chart from two lists: on the left the tests
 * that were out of range at least once, on the right all tests. When it asks for the chart, it
 * emits verlaufsdiagrammGewuenscht with the chosen names and their catalogue lines. fuelle loads
 * the lists and the line stores. A click in one list clears the other list's selection, records
 * which list was used last and collects gewaehlteZeilen again from that list's store. The
 * waehltSelbst_ flag marks selection changes made by code, so the selection handlers ignore them.
 * On each showing, the first paint queues a call that preselects the test held in the hidden
 * MarkierteZeileLabel.
 */
#include "dialogs/TVerlaufForm.h"

#include "platform/widgets/Farben.h"
#include "chart/Verlaufskatalog.h"
#include "dialogs/Dialogbau.h"
#include "platform/widgets/Dialoge.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>

using namespace dialogbau;

namespace {

// Selects the item equal to `text` (without regard to case); false when there is none.
bool waehleAus(QListWidget* liste, const QString& text) {
    // Linear scan: the first case-insensitive match returns, so a later item with the same text is
    // never selected.
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->text().compare(text, Qt::CaseInsensitive) != 0) continue;
        // The click handlers read currentItem(), so the row is made current as well as selected.
        liste->setCurrentRow(i);
        liste->item(i)->setSelected(true);
        return true;
    }
    return false;
}

} // namespace

// Text with '#' marks is measured without the marks. Below 280 px it gets an " Ordner " prefix,
// and below 360 px it is padded with blanks up to 360 px. Other text gets fixed padding, and any
// text containing "Alle" is replaced by a fixed phrase. Example at 10 px per character: "#Labor#"
// gives "Labor" (50 px), then " Ordner Labor" (130 px), then 23 blanks until it measures 360 px.
QString Ordnerbeschriftung(const QString& ordnerauswahl, const std::function<int(const QString&)>& breite) {
    if (ordnerauswahl.contains(u'#')) {
        QString text = ordnerauswahl;
        text.remove(u'#');
        const int ohneVorsatz = breite(text);
        if (ohneVorsatz < 280) text.prepend(QStringLiteral(" Ordner "));
        // This compares the width before the prefix, so a 300 px folder name gets no prefix but is
        // still padded.
        if (ohneVorsatz < 360) {
            // Widen with blanks to the label's size; a font whose blank has no width ends it.
            for (int bisher = breite(text); bisher < 360;) {
                text += u' ';
                const int jetzt = breite(text);
                if (jetzt <= bisher) break;
                bisher = jetzt;
            }
        }
        return text;
    }
    const QString text = ordnerauswahl.contains(QStringLiteral("Alle"))
                             ? QStringLiteral("           Allen Ordnern             ")
                             : ordnerauswahl;
    // No measuring on this branch: always 20 blanks before and 21 after.
    return QString(20, u' ') + text + QString(21, u' ');
}

TVerlaufForm::TVerlaufForm(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("VerlaufForm"));
    setWindowTitle(QStringLiteral("Verlaufsdiagramm"));
    fest(this, 900, 560);
    const QFont schrift = verdana(13, true);
    auffaelligeKopfOben = platziere<QLabel>(
        this, 16, 10, 420, 18, QStringLiteral("  Bei diesen Labor-Untersuchungen waren die Werte   "));
    auffaelligeKopfUnten = platziere<QLabel>(
        this, 16, 28, 420, 18, QStringLiteral("  mindestens einmal außerhalb des Referenzbereichs:  "));
    alleKopf = platziere<QLabel>(this, 460, 10, 420, 18,
                                 QStringLiteral("     Alle eingetragene Labor - Untersuchungen aus:    "));
    ordnerLabel = platziere<QLabel>(this, 460, 28, 420, 18);
    auffaelligeListe = platziere<QListWidget>(this, 16, 50, 420, 400);
    alleListe = platziere<QListWidget>(this, 460, 50, 420, 400);
    hinweis = platziere<QLabel>(
        this, 16, 460, 864, 18,
        QStringLiteral("                 Markieren Sie oben eine Untersuchung und betätigen Sie "
                       "danach den OK-Schalter.                    "));
    okKnopf = platziere<QPushButton>(this, 16, 500, 420, 40,
                                     QStringLiteral("  OK - Erstelle das Verlaufsdiagramm"));
    abbrechenKnopf = platziere<QPushButton>(this, 460, 500, 420, 40, QStringLiteral("Abbrechen"));
    unsichtbarerKnopf = platziere<QPushButton>(this, 0, 0, 10, 10);
    unsichtbarerKnopf->hide();
    // Never shown. Its text holds the marked test's name: markiere and the click handlers set it,
    // and waehleMarkierteAus reads it.
    MarkierteZeileLabel = platziere<QLabel>(this, 0, 0, 10, 10);
    MarkierteZeileLabel->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{auffaelligeKopfOben, auffaelligeKopfUnten, alleKopf, ordnerLabel,
                                         hinweis, auffaelligeListe, alleListe, okKnopf, abbrechenKnopf})
        w->setFont(schrift);
    for (QListWidget* liste : {auffaelligeListe, alleListe})
        // Several tests (with Ctrl and Shift) are charted together on one time axis.
        liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Without auto-fill the palette's Window colour below would not be painted behind the child
    // widgets.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(p);

    // Escape rejects the dialog as "Abbrechen" does (QDialog's own key handling).
    connect(abbrechenKnopf, &QPushButton::clicked, this, &TVerlaufForm::BrichAb);
    connect(okKnopf, &QPushButton::clicked, this, &TVerlaufForm::fordereDiagrammAn);
    // Changes that leave nothing selected do not count as a click, so gewaehlteZeilen keeps the
    // lines of the last real choice.
    connect(auffaelligeListe, &QListWidget::itemSelectionChanged, this, [this] {
        if (!waehltSelbst_ && !auffaelligeListe->selectedItems().isEmpty()) AuffaelligeListeKlick();
    });
    connect(alleListe, &QListWidget::itemSelectionChanged, this, [this] {
        if (!waehltSelbst_ && !alleListe->selectedItems().isEmpty()) AlleListeKlick();
    });
    // The double click's first press already changed the selection, so gewaehlteZeilen belongs to
    // the double-clicked list.
    connect(auffaelligeListe, &QListWidget::itemDoubleClicked, this, &TVerlaufForm::fordereDiagrammAn);
    connect(alleListe, &QListWidget::itemDoubleClicked, this, &TVerlaufForm::fordereDiagrammAn);
}

void TVerlaufForm::fordereDiagrammAn() {
    // Auswahl() reads the list clicked last, and gewaehlteZeilen was gathered at that click, so
    // names and lines come from the same list.
    emit verlaufsdiagrammGewuenscht(Auswahl(), gewaehlteZeilen);
}

void TVerlaufForm::zeigeOrdner(const QString& ordnerauswahl) {
    const QFontMetrics masse(ordnerLabel->font());
    ordnerLabel->setText(Ordnerbeschriftung(
        ordnerauswahl, [&masse](const QString& text) { return masse.horizontalAdvance(text); }));
}

void TVerlaufForm::markiere(const QString& untersuchung) {
    MarkierteZeileLabel->setText(untersuchung);
}

void TVerlaufForm::zeigeFarbe(qint32 farbe) {
    setzeHintergrund(this, farbe);
    for (QListWidget* liste : {auffaelligeListe, alleListe})
        setzeListenfarbe(liste, farben::kWindow);
}

void TVerlaufForm::fuelle(const QStringList& auffaellige, const QStringList& alle, TZeilenspeicher alleWerte,
                          TZeilenspeicher auffaelligeZeilen) {
    // Clearing and refilling emits selection changes; the flag keeps them from running the
    // handlers against the old stores.
    waehltSelbst_ = true;
    auffaelligeListe->clear();
    auffaelligeListe->addItems(auffaellige);
    alleListe->clear();
    alleListe->addItems(alle);
    waehltSelbst_ = false;
    alleZeilen = std::move(alleWerte);
    AuffaelligeZeilen = std::move(auffaelligeZeilen);
    // LetzteListeLinks and the marked name survive a refill; only the collected lines are dropped.
    gewaehlteZeilen.clear();
}

void TVerlaufForm::AuffaelligeListeKlick() {
    LetzteListeLinks = true;
    if (QListWidgetItem* eintrag = auffaelligeListe->currentItem())
        MarkierteZeileLabel->setText(eintrag->text());
    gewaehlteZeilen.clear();
    // Clearing the other list's selection would otherwise fire its handler and undo this list's
    // choice.
    waehltSelbst_ = true;
    alleListe->clearSelection();
    waehltSelbst_ = false;
    SammleGewaehlteZeilenLinks();
}

void TVerlaufForm::AlleListeKlick() {
    LetzteListeLinks = false;
    if (QListWidgetItem* eintrag = alleListe->currentItem()) MarkierteZeileLabel->setText(eintrag->text());
    gewaehlteZeilen.clear();
    waehltSelbst_ = true;
    auffaelligeListe->clearSelection();
    waehltSelbst_ = false;
    SammleGewaehlteZeilenRechts();
}

namespace {

// The lines of every chosen test, sorted, each once.
QStringList zeilenDerAuswahl(const TZeilenspeicher& speicher, const QStringList& namen, QLabel* markiert) {
    TSortierteListe zeilen;
    for (const QString& name : namen) {
        // Each name overwrites the label, so after a multiple choice it holds the last collected
        // name, not the current item set by the click handler.
        markiert->setText(name);
        for (const QString& zeile : ZeilenDerUntersuchung(speicher, name))
            zeilen.Add(zeile);
    }
    return zeilen.Eintraege();
}

} // namespace

void TVerlaufForm::SammleGewaehlteZeilenLinks() {
    gewaehlteZeilen = zeilenDerAuswahl(AuffaelligeZeilen, ausgewaehlt(auffaelligeListe), MarkierteZeileLabel);
}

void TVerlaufForm::SammleGewaehlteZeilenRechts() {
    gewaehlteZeilen = zeilenDerAuswahl(alleZeilen, ausgewaehlt(alleListe), MarkierteZeileLabel);
}

QStringList TVerlaufForm::Auswahl() const {
    // Before any click LetzteListeLinks is false, so the right list is read.
    return ausgewaehlt(LetzteListeLinks ? auffaelligeListe : alleListe);
}

void TVerlaufForm::NachDemZeichnen() {
    // The flag is set again by each showEvent, so this runs once per showing.
    if (!ersterPaintAusstehend_) return;
    ersterPaintAusstehend_ = false;
    waehleMarkierteAus();
}

void TVerlaufForm::waehleMarkierteAus() {
    const QString markiert = MarkierteZeileLabel->text();
    waehltSelbst_ = true;
    // The left list is searched first; the right one only when the left has no match. An empty
    // marked name selects nothing.
    const bool links = !markiert.isEmpty() && waehleAus(auffaelligeListe, markiert);
    const bool rechts = !links && !markiert.isEmpty() && waehleAus(alleListe, markiert);
    waehltSelbst_ = false;
    // The handlers run after the flag is cleared, so they clear the other list and collect the
    // lines as a user click would.
    if (links)
        AuffaelligeListeKlick();
    else if (rechts)
        AlleListeKlick();
    // Shown whenever both lists are empty, whether or not a test was marked.
    if (auffaelligeListe->count() == 0 && alleListe->count() == 0)
        if (TDialoge* dialoge = TDialoge::aktuelle())
            dialoge->information(QStringLiteral("Sie haben noch keine Werte eingetragen!"));
}

void TVerlaufForm::BrichAb() {
    reject();
}

void TVerlaufForm::paintEvent(QPaintEvent* ereignis) {
    QDialog::paintEvent(ereignis);
    // The first paint may show a message: it runs right after the paint, not inside it.
    if (!ersterPaintAusstehend_ || paintGeplant_) return;
    // Several paints can come before the queued call runs; this flag queues it only once.
    paintGeplant_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            paintGeplant_ = false;
            NachDemZeichnen();
        },
        Qt::QueuedConnection);
}

void TVerlaufForm::showEvent(QShowEvent* ereignis) {
    ersterPaintAusstehend_ = true;
    QDialog::showEvent(ereignis);
}

void TVerlaufForm::hideEvent(QHideEvent* ereignis) {
    // A call already queued still runs NachDemZeichnen, but it returns at once because this flag
    // is now false.
    ersterPaintAusstehend_ = false;
    QDialog::hideEvent(ereignis);
}
