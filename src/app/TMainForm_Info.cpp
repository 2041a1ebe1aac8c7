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
        form_->ZeigeHinweis(x - form_->frameGeometry().left());
        return false;
    }

private:
    TMainForm* form_;
};

// Line and column of the character under a point of a text view's viewport: the nearest
// character, as the pointer rarely stands exactly on one. Nothing in an empty line.
template <typename Textansicht>
std::optional<std::pair<QString, int>> zeichenUnterZeiger(const Textansicht* textfeld, const QPoint& stelle) {
    const QTextCursor cursor = textfeld->cursorForPosition(stelle);
    const QTextBlock block = cursor.block();
    const QString zeile = block.text();
    if (zeile.isEmpty()) return std::nullopt;
    int spalte = cursor.positionInBlock();
    // The cursor stands between two characters; left of it lies the one under the pointer
    // when the pointer is left of the cursor.
    if (spalte > 0 && stelle.x() < textfeld->cursorRect(cursor).center().x()) --spalte;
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
    mausBewegung(anzeige->ansicht->viewport(),
                 [this](QMouseEvent* e) { MausUeberAnsicht(e->position().toPoint()); });
    mausBewegung(info->infotext->viewport(),
                 [this](QMouseEvent* e) { MausUeberInfotext(e->position().toPoint()); });
    // Moves over a control that ignores them reach its parent as well; only the bare
    // background and the bare group count.
    for (QWidget* flaeche : {client, static_cast<QWidget*>(eingabe->eingabegruppe)})
        mausBewegung(flaeche, [this, flaeche](QMouseEvent* e) {
            if (!flaeche->childAt(e->position().toPoint())) MausUeberHintergrund();
        });

    beiEreignis(info->abkuerzungsliste->viewport(), QEvent::MouseButtonDblClick, [this](QEvent*) {
        AbkuerzungDoppelklick();
        return false;
    });
    beiEreignis(info->infotext->viewport(), QEvent::MouseButtonPress, [this](QEvent* e) {
        const auto* maus = static_cast<QMouseEvent*>(e);
        if (maus->button() == Qt::LeftButton) InfotextLinkKlick(maus->position().toPoint());
        return false;
    });
    new Hinweisbeobachter(this);
}

void TMainForm::ZeigeInfotext(const QString& name) {
    const QString pfad = InfoDateipfad(Ordner.arbeitsordner(), name);
    if (!QFileInfo(pfad).isFile()) {
        info->infotext->append(QStringLiteral("Keine Information vorhanden zu:  ") + InfoName(name));
        return;
    }
    const auto bytes = dateien::lies(pfad);
    if (!bytes) throw VeltaroFehler::nichtOeffenbar(pfad);
    info->infotext->setHtml(InfotextHtml(LiesInfotext(*bytes)));
}

bool TMainForm::ZeigeLexikoneintrag(const QTextEdit* textfeld, const QPoint& stelle) {
    const auto zeichen = zeichenUnterZeiger(textfeld, stelle);
    if (!zeichen) return false;
    statusleiste->setzeText(1, Lexikoneintrag(Lexikon, WortAnSpalte(zeichen->first, zeichen->second)));
    return true;
}

bool TMainForm::ZeigeLexikoneintrag(const QPlainTextEdit* textfeld, const QPoint& stelle) {
    const auto zeichen = zeichenUnterZeiger(textfeld, stelle);
    if (!zeichen) return false;
    statusleiste->setzeText(1, Lexikoneintrag(Lexikon, WortAnSpalte(zeichen->first, zeichen->second)));
    return true;
}

void TMainForm::MausUeberAnsicht(const QPoint& stelle) {
    if (ZeigeLexikoneintrag(anzeige->ansicht, stelle)) statusleiste->setzeText(0, QString());
}

void TMainForm::MausUeberInfotext(const QPoint& stelle) {
    ZeigeLexikoneintrag(info->infotext, stelle);
}

void TMainForm::MausUeberHintergrund() {
    statusleiste->setzeText(0, QString());
    statusleiste->setzeText(1, QString());
}

void TMainForm::AbkuerzungDoppelklick() {
    const QString begriff = Abkuerzungsbegriff(info->abkuerzungsliste->textCursor().block().text());
    const QStringList zeilen = Anzeigezeilen();
    const int zeile = FindeZeileMitBegriff(zeilen, begriff);
    if (zeile < 0) {
        if (umgebung_.dialoge)
            umgebung_.dialoge->information(QStringLiteral("Wurde nicht gefunden: ") + begriff);
        return;
    }
    const Textauswahl auswahl = *selectline(zeilen, zeile + 1);
    QTextCursor cursor(anzeige->ansicht->document());
    cursor.setPosition(auswahl.anfang);
    cursor.setPosition(auswahl.anfang + auswahl.laenge, QTextCursor::KeepAnchor);
    anzeige->ansicht->setTextCursor(cursor);
    if (anzeige->ansicht->isVisible()) anzeige->ansicht->setFocus();

    // Row `zeile` becomes the first visible row; the view scrolls by whole lines.
    QScrollBar* leiste = anzeige->ansicht->verticalScrollBar();
    leiste->setValue(0);
    leiste->setValue(zeile);

    // The arrow key's release selects the row under the caret, as a key press by the user would.
    sendeTaste(anzeige->ansicht, QEvent::KeyPress, Qt::Key_Left);
    sendeTaste(anzeige->ansicht, QEvent::KeyRelease, Qt::Key_Left);
}

bool TMainForm::InfotextLinkKlick(const QPoint& stelle) {
    const QString adresse = info->infotext->anchorAt(stelle);
    if (adresse.isEmpty()) return false;
    OeffneImSystem(adresse);
    return true;
}

void TMainForm::ZeigeHinweis(int abstand) {
    statusleiste->setToolTip(StatusleistenHinweis(abstand, statusleiste->toolTip()));
}
