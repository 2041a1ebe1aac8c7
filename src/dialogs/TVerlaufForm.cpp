#include "dialogs/TVerlaufForm.h"

#include "app/Farben.h"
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
    for (int i = 0; i < liste->count(); ++i) {
        if (liste->item(i)->text().compare(text, Qt::CaseInsensitive) != 0) continue;
        liste->setCurrentRow(i);
        liste->item(i)->setSelected(true);
        return true;
    }
    return false;
}

} // namespace

QString Ordnerbeschriftung(const QString& ordnerauswahl, const std::function<int(const QString&)>& breite) {
    if (ordnerauswahl.contains(u'#')) {
        QString text = ordnerauswahl;
        text.remove(u'#');
        const int ohneVorsatz = breite(text);
        if (ohneVorsatz < 280) text.prepend(QStringLiteral(" Ordner "));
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
    return QString(20, u' ') + text + QString(21, u' ');
}

TVerlaufForm::TVerlaufForm(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("VerlaufForm"));
    setWindowTitle(QStringLiteral("Verlaufsdiagramm"));
    fest(this, 900, 560);
    const QFont schrift = verdana(13, true);
    Label1 = platziere<QLabel>(this, 16, 10, 420, 18,
                               QStringLiteral("  Bei diesen Labor-Untersuchungen waren die Werte   "));
    Label2 = platziere<QLabel>(this, 16, 28, 420, 18,
                               QStringLiteral("  mindestens einmal außerhalb des Referenzbereichs:  "));
    Label3 = platziere<QLabel>(this, 460, 10, 420, 18,
                               QStringLiteral("     Alle eingetragene Labor - Untersuchungen aus:    "));
    Label4 = platziere<QLabel>(this, 460, 28, 420, 18);
    ListBox1 = platziere<QListWidget>(this, 16, 50, 420, 400);
    ListBox2 = platziere<QListWidget>(this, 460, 50, 420, 400);
    Label5 = platziere<QLabel>(
        this, 16, 460, 864, 18,
        QStringLiteral("                 Markieren Sie oben eine Untersuchung und betätigen Sie "
                       "danach den OK-Schalter.                    "));
    OKBtn = platziere<QPushButton>(this, 16, 500, 420, 40,
                                   QStringLiteral("  OK - Erstelle das Verlaufsdiagramm"));
    Button2 = platziere<QPushButton>(this, 460, 500, 420, 40, QStringLiteral("Abbrechen"));
    BitBtn1 = platziere<QPushButton>(this, 0, 0, 10, 10);
    BitBtn1->hide();
    MarkierteZeileLabel = platziere<QLabel>(this, 0, 0, 10, 10);
    MarkierteZeileLabel->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, ListBox1,
                                                      ListBox2, OKBtn, Button2})
        w->setFont(schrift);
    for (QListWidget* liste : {ListBox1, ListBox2})
        // Several tests (with Ctrl and Shift) are charted together on one time axis.
        liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 128, 128));
    setPalette(p);

    // Escape rejects the dialog as "Abbrechen" does (QDialog's own key handling).
    connect(Button2, &QPushButton::clicked, this, &TVerlaufForm::Button2Click);
    connect(OKBtn, &QPushButton::clicked, this, &TVerlaufForm::fordereDiagrammAn);
    connect(ListBox1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!waehltSelbst_ && !ListBox1->selectedItems().isEmpty()) ListBox1Click();
    });
    connect(ListBox2, &QListWidget::itemSelectionChanged, this, [this] {
        if (!waehltSelbst_ && !ListBox2->selectedItems().isEmpty()) ListBox2Click();
    });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TVerlaufForm::fordereDiagrammAn);
    connect(ListBox2, &QListWidget::itemDoubleClicked, this, &TVerlaufForm::fordereDiagrammAn);
}

void TVerlaufForm::fordereDiagrammAn() {
    emit verlaufsdiagrammGewuenscht(Auswahl(), Memo1);
}

void TVerlaufForm::zeigeOrdner(const QString& ordnerauswahl) {
    const QFontMetrics masse(Label4->font());
    Label4->setText(
        Ordnerbeschriftung(ordnerauswahl, [&masse](const QString& text) { return masse.horizontalAdvance(text); }));
}

void TVerlaufForm::markiere(const QString& untersuchung) {
    MarkierteZeileLabel->setText(untersuchung);
}

void TVerlaufForm::zeigeFarbe(qint32 farbe) {
    setzeHintergrund(this, farbe);
    for (QListWidget* liste : {ListBox1, ListBox2})
        setzeListenfarbe(liste, farben::kWindow);
}

void TVerlaufForm::fuelle(const QStringList& auffaellige, const QStringList& alle, TZeilenspeicher alleWerte,
                          TZeilenspeicher auffaelligeZeilen) {
    waehltSelbst_ = true;
    ListBox1->clear();
    ListBox1->addItems(auffaellige);
    ListBox2->clear();
    ListBox2->addItems(alle);
    waehltSelbst_ = false;
    Memo2 = std::move(alleWerte);
    AuffaelligeZeilen = std::move(auffaelligeZeilen);
    Memo1.clear();
}

void TVerlaufForm::ListBox1Click() {
    LetzteListeLinks = true;
    if (QListWidgetItem* eintrag = ListBox1->currentItem()) MarkierteZeileLabel->setText(eintrag->text());
    Memo1.clear();
    waehltSelbst_ = true;
    ListBox2->clearSelection();
    waehltSelbst_ = false;
    ListeSieAufAusListbox1();
}

void TVerlaufForm::ListBox2Click() {
    LetzteListeLinks = false;
    if (QListWidgetItem* eintrag = ListBox2->currentItem()) MarkierteZeileLabel->setText(eintrag->text());
    Memo1.clear();
    waehltSelbst_ = true;
    ListBox1->clearSelection();
    waehltSelbst_ = false;
    ListeSieAufAusListbox2();
}

namespace {

// The lines of every chosen test, sorted, each once.
QStringList zeilenDerAuswahl(const TZeilenspeicher& speicher, const QStringList& namen, QLabel* markiert) {
    TSortierteListe zeilen;
    for (const QString& name : namen) {
        markiert->setText(name);
        for (const QString& zeile : ZeilenDerUntersuchung(speicher, name))
            zeilen.Add(zeile);
    }
    return zeilen.Eintraege();
}

} // namespace

void TVerlaufForm::ListeSieAufAusListbox1() {
    Memo1 = zeilenDerAuswahl(AuffaelligeZeilen, ausgewaehlt(ListBox1), MarkierteZeileLabel);
}

void TVerlaufForm::ListeSieAufAusListbox2() {
    Memo1 = zeilenDerAuswahl(Memo2, ausgewaehlt(ListBox2), MarkierteZeileLabel);
}

QStringList TVerlaufForm::Auswahl() const {
    return ausgewaehlt(LetzteListeLinks ? ListBox1 : ListBox2);
}

void TVerlaufForm::FormPaint() {
    if (!ersterPaintAusstehend_) return;
    ersterPaintAusstehend_ = false;
    waehleMarkierteAus();
}

void TVerlaufForm::waehleMarkierteAus() {
    const QString markiert = MarkierteZeileLabel->text();
    waehltSelbst_ = true;
    const bool links = !markiert.isEmpty() && waehleAus(ListBox1, markiert);
    const bool rechts = !links && !markiert.isEmpty() && waehleAus(ListBox2, markiert);
    waehltSelbst_ = false;
    if (links)
        ListBox1Click();
    else if (rechts)
        ListBox2Click();
    if (ListBox1->count() == 0 && ListBox2->count() == 0)
        if (TDialoge* dialoge = TDialoge::aktuelle())
            dialoge->information(QStringLiteral("Sie haben noch keine Werte eingetragen!"));
}

void TVerlaufForm::Button2Click() {
    reject();
}

void TVerlaufForm::paintEvent(QPaintEvent* ereignis) {
    QDialog::paintEvent(ereignis);
    // The first paint may show a message: it runs right after the paint, not inside it.
    if (!ersterPaintAusstehend_ || paintGeplant_) return;
    paintGeplant_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            paintGeplant_ = false;
            FormPaint();
        },
        Qt::QueuedConnection);
}

void TVerlaufForm::showEvent(QShowEvent* ereignis) {
    ersterPaintAusstehend_ = true;
    QDialog::showEvent(ereignis);
}

void TVerlaufForm::hideEvent(QHideEvent* ereignis) {
    ersterPaintAusstehend_ = false;
    QDialog::hideEvent(ereignis);
}
