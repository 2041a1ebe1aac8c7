// Info texts of the tests, the lexicon under the mouse pointer, the abbreviation list.
#include "app/TMainForm.h"
#include "document/Infotext.h"
#include "platform/Dateien.h"
#include "platform/Fehler.h"
#include "platform/widgets/Dialoge.h"
#include "platform/widgets/Ereignisfilter.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEnterEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// Watches the whole application for the pointer entering a control of the main window
// that has a hint; the status bar's own hint then follows the pointer's side.
class Hinweisbeobachter : public QObject {
public:
    explicit Hinweisbeobachter(TMainForm* form) : QObject(form), form_(form) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::Enter || !objekt->isWidgetType()) return false;
        const auto* widget = static_cast<QWidget*>(objekt);
        if (widget->window() != form_ || widget->toolTip().isEmpty()) return false;
        const int x = int(static_cast<QEnterEvent*>(ereignis)->globalPosition().x());
        form_->DisplayHint(x - form_->frameGeometry().left());
        return false;
    }

private:
    TMainForm* form_;
};

// Line and column of the character under a point of a text view's viewport: the nearest
// character, as the pointer rarely stands exactly on one. Nothing in an empty line.
template <typename Textansicht>
std::optional<std::pair<QString, int>> zeichenUnterZeiger(const Textansicht* ansicht, const QPoint& stelle) {
    const QTextCursor cursor = ansicht->cursorForPosition(stelle);
    const QTextBlock block = cursor.block();
    const QString zeile = block.text();
    if (zeile.isEmpty()) return std::nullopt;
    int spalte = cursor.positionInBlock();
    // The cursor stands between two characters; left of it lies the one under the pointer
    // when the pointer is left of the cursor.
    if (spalte > 0 && stelle.x() < ansicht->cursorRect(cursor).center().x()) --spalte;
    return std::pair{zeile, std::min(spalte, int(zeile.size()) - 1)};
}

void sendeTaste(QWidget* ziel, QEvent::Type art, int taste) {
    QKeyEvent ereignis(art, taste, Qt::NoModifier);
    QCoreApplication::sendEvent(ziel, &ereignis);
}

} // namespace

void TMainForm::verbindeInfo() {
    const auto mausBewegung = [](QWidget* ziel, std::function<void(QMouseEvent*)> handler) {
        ziel->setMouseTracking(true);
        beiEreignis(ziel, QEvent::MouseMove, [handler](QEvent* e) {
            handler(static_cast<QMouseEvent*>(e));
            return false;
        });
    };
    mausBewegung(RichEdit1->viewport(),
                 [this](QMouseEvent* e) { RichEdit1MouseMove(e->position().toPoint()); });
    mausBewegung(InfoMemo->viewport(),
                 [this](QMouseEvent* e) { InfoMemoMouseMove(e->position().toPoint()); });
    // Moves over a control that ignores them reach its parent as well; only the bare
    // background and the bare group count.
    for (QWidget* flaeche : {client, static_cast<QWidget*>(UpDownSchalterGroup)})
        mausBewegung(flaeche, [this, flaeche](QMouseEvent* e) {
            if (!flaeche->childAt(e->position().toPoint())) FormMouseMove();
        });

    connect(AbkuerzungenZeigenButton, &QPushButton::clicked, this, &TMainForm::AbkuerzungenZeigenButtonClick);
    beiEreignis(Memo_Abkuerzungen->viewport(), QEvent::MouseButtonDblClick, [this](QEvent*) {
        Memo_AbkuerzungenDblClick();
        return false;
    });
    beiEreignis(InfoMemo->viewport(), QEvent::MouseButtonPress, [this](QEvent* e) {
        const auto* maus = static_cast<QMouseEvent*>(e);
        if (maus->button() == Qt::LeftButton) InfoMemoLinkKlick(maus->position().toPoint());
        return false;
    });
    new Hinweisbeobachter(this);
}

void TMainForm::ZeigeInfotext(const QString& name) {
    const QString pfad = InfoDateipfad(Arbeitsordner, name);
    if (!QFileInfo(pfad).isFile()) {
        InfoMemo->append(QStringLiteral("Keine Information vorhanden zu:  ") + InfoName(name));
        return;
    }
    const auto bytes = dateien::lies(pfad);
    if (!bytes) throw VeltaroFehler::nichtOeffenbar(pfad);
    InfoMemo->setHtml(InfotextHtml(LiesInfotext(*bytes)));
}

bool TMainForm::ZeigeLexikoneintrag(const QTextEdit* ansicht, const QPoint& stelle) {
    const auto zeichen = zeichenUnterZeiger(ansicht, stelle);
    if (!zeichen) return false;
    StatusBar1->setzeText(1, Lexikoneintrag(Lexikon, WortAnSpalte(zeichen->first, zeichen->second)));
    return true;
}

bool TMainForm::ZeigeLexikoneintrag(const QPlainTextEdit* ansicht, const QPoint& stelle) {
    const auto zeichen = zeichenUnterZeiger(ansicht, stelle);
    if (!zeichen) return false;
    StatusBar1->setzeText(1, Lexikoneintrag(Lexikon, WortAnSpalte(zeichen->first, zeichen->second)));
    return true;
}

void TMainForm::RichEdit1MouseMove(const QPoint& stelle) {
    if (ZeigeLexikoneintrag(RichEdit1, stelle)) StatusBar1->setzeText(0, QString());
}

void TMainForm::InfoMemoMouseMove(const QPoint& stelle) {
    ZeigeLexikoneintrag(InfoMemo, stelle);
}

void TMainForm::FormMouseMove() {
    StatusBar1->setzeText(0, QString());
    StatusBar1->setzeText(1, QString());
}

void TMainForm::AbkuerzungenZeigenButtonClick() {
    if (Memo_Abkuerzungen->isVisible()) {
        Memo_Abkuerzungen->hide();
        AbkuerzungenZeigenButton->setText(QStringLiteral("Abkürzungen-Synonyme anzeigen"));
        return;
    }
    Memo_Abkuerzungen->setGeometry(InfoMemo->geometry());
    Memo_Abkuerzungen->show();
    Memo_Abkuerzungen->raise();
    AbkuerzungenZeigenButton->setText(QStringLiteral("Infos anzeigen"));
}

void TMainForm::Memo_AbkuerzungenDblClick() {
    const QString begriff = Abkuerzungsbegriff(Memo_Abkuerzungen->textCursor().block().text());
    const QStringList zeilen = Anzeigezeilen();
    const int zeile = FindeZeileMitBegriff(zeilen, begriff);
    if (zeile < 0) {
        if (umgebung_.dialoge)
            umgebung_.dialoge->information(QStringLiteral("Wurde nicht gefunden: ") + begriff);
        return;
    }
    const Textauswahl auswahl = *selectline(zeilen, zeile + 1);
    QTextCursor cursor(RichEdit1->document());
    cursor.setPosition(auswahl.anfang);
    cursor.setPosition(auswahl.anfang + auswahl.laenge, QTextCursor::KeepAnchor);
    RichEdit1->setTextCursor(cursor);
    if (RichEdit1->isVisible()) RichEdit1->setFocus();

    // Row `zeile` becomes the first visible row; the view scrolls by whole lines.
    QScrollBar* leiste = RichEdit1->verticalScrollBar();
    leiste->setValue(0);
    leiste->setValue(zeile);

    // The arrow key's release selects the row under the caret, as a key press by the user would.
    sendeTaste(RichEdit1, QEvent::KeyPress, Qt::Key_Left);
    sendeTaste(RichEdit1, QEvent::KeyRelease, Qt::Key_Left);
}

bool TMainForm::InfoMemoLinkKlick(const QPoint& stelle) {
    const QString adresse = InfoMemo->anchorAt(stelle);
    if (adresse.isEmpty()) return false;
    OeffneImSystem(adresse);
    return true;
}

void TMainForm::DisplayHint(int abstand) {
    StatusBar1->setToolTip(StatusleistenHinweis(abstand, StatusBar1->toolTip()));
}
