/*
 * Builds the read-only document view and the arrow label that marks its selected line, and turns
 * mouse presses and arrow-key releases in the view into the zeileGewaehlt signal. zeigeAnsicht
 * loads all lines as one plain text, then applies the red and yellow marks through one edit block.
 * waehleZeileAus sets the selection that RichtePfeilAus reads to place the arrow, so the arrow
 * follows only after both calls.
 */
#include "app/Ansichtsbereich.h"
#include "platform/widgets/Farben.h"
#include "dialogs/Dialogbau.h"
#include "document/Ansicht.h"
#include "platform/Textzeilen.h"
#include "platform/widgets/Ereignisfilter.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

namespace {
bool istPfeiltaste(int taste) {
    return taste == Qt::Key_Up || taste == Qt::Key_Down || taste == Qt::Key_Left || taste == Qt::Key_Right;
}
} // namespace

// Seven points trace one navy shape in the 15×20 pixmap: a shaft from x 1 to 8 between y 6 and 14,
// and a head from (8,1) out to the tip (14,10) and back to (8,19).
QPixmap TAnsichtsbereich::Pfeilbild() {
    QPixmap bild(15, 20);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setBrush(QColor(0, 0, 128));
    maler.setPen(Qt::NoPen);
    const QPointF spitze[] = {{1, 6}, {8, 6}, {8, 1}, {14, 10}, {8, 19}, {8, 14}, {1, 14}};
    maler.drawPolygon(spitze, 7);
    return bild;
}

TAnsichtsbereich::TAnsichtsbereich(QWidget* flaeche, QWidget* bereich, QObject* eltern)
    : QObject(eltern), bereich_(bereich) {
    using dialogbau::platziere;
    zeilenpfeil = platziere<QLabel>(flaeche, 0, 128, 15, 20);
    zeilenpfeil->setObjectName(QStringLiteral("PfeilImage"));
    zeilenpfeil->setPixmap(Pfeilbild());
    // The arrow sits in the window's background, so it must be stacked below `bereich` for the
    // view's frame to draw over it.
    zeilenpfeil->stackUnder(bereich);

    ansicht = platziere<QPlainTextEdit>(bereich, 6, 89, 682, 263);
    ansicht->setObjectName(QStringLiteral("RichEdit1"));
    ansicht->setReadOnly(true);
    ansicht->setLineWrapMode(QPlainTextEdit::NoWrap);
    ansicht->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ansicht->setFont(dialogbau::verdana(13, true));
    ansicht->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    // Only the one-second interval is set here; the timer is neither started nor connected in this
    // code.
    pfeilTimer = new QTimer(this);
    pfeilTimer->setInterval(1000);

    // The caret stands where the user clicked only after the view has handled the
    // press; the line is chosen right after that.
    beiEreignis(ansicht->viewport(), QEvent::MouseButtonPress, [this](QEvent*) {
        // Queued so the signal fires only after the view has moved the caret to the click.
        // Returning false lets the view still handle the press.
        QMetaObject::invokeMethod(
            this, [this] { emit zeileGewaehlt(false); }, Qt::QueuedConnection);
        return false;
    });
    // Only a released, non-repeating arrow key chooses a line, so holding a key down emits once,
    // on release.
    beiEreignis(ansicht, QEvent::KeyRelease, [this](QEvent* e) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        if (!taste->isAutoRepeat() && istPfeiltaste(taste->key())) emit zeileGewaehlt(true);
        return false;
    });
    beiEreignis(zeilenpfeil, QEvent::MouseButtonRelease, [this](QEvent*) {
        ansicht->setFocus();
        return false;
    });
}

QTextBlockFormat TAnsichtsbereich::tabstoppFormat() const {
    // Tab stops at 190, 210, 270 and 360 points from the left edge.
    const qreal proPunkt = ansicht->logicalDpiX() / 72.0;
    QList<QTextOption::Tab> tabs;
    for (int punkte : {190, 210, 270, 360}) tabs.append(QTextOption::Tab(punkte * proPunkt, QTextOption::LeftTab));
    QTextBlockFormat absatz;
    absatz.setTabPositions(tabs);
    return absatz;
}

QStringList TAnsichtsbereich::Zeilen() const {
    QStringList zeilen;
    const QTextDocument* dok = ansicht->document();
    // An empty QTextDocument still has one empty block; returning early gives an empty list rather
    // than one empty line.
    if (dok->isEmpty()) return zeilen;
    for (QTextBlock block = dok->begin(); block.isValid(); block = block.next()) zeilen.append(block.text());
    return zeilen;
}

void TAnsichtsbereich::zeigeAnsicht(const Dokumentansicht& inhalt) {
    // The whole text goes in at once and only the marked characters get a format of their
    // own: a large file opens without one edit per row. The tab stops are the document's.
    QTextCharFormat rot, gelb;
    rot.setForeground(farben::alsQColor(farben::kRot));
    gelb.setBackground(farben::alsQColor(farben::kGelb));
    QTextDocument* dok = ansicht->document();
    QTextOption option = dok->defaultTextOption();
    option.setTabs(tabstoppFormat().tabPositions());
    dok->setDefaultTextOption(option);
    dok->setPlainText(inhalt.zeilen.join(u'\n'));
    const QList<Markierung> marken = Markierungen(inhalt.zeilen, inhalt.RotListe, inhalt.GelbListe);
    if (marken.isEmpty()) return;
    QTextCursor cursor(dok);
    cursor.beginEditBlock();
    for (const Markierung& m : marken) {
        // A mark's offset is counted within its line, so the block's start position in the joined
        // text is added; this holds only because the lines were joined with a single '\n' each.
        const int anfang = dok->findBlockByNumber(m.zeile).position() + m.anfang;
        cursor.setPosition(anfang);
        cursor.setPosition(anfang + m.laenge, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(m.art == Markierung::Rot ? rot : gelb);
    }
    cursor.endEditBlock();
}

void TAnsichtsbereich::waehleZeileAus(int zeile, bool ganzeLaenge) {
    const QTextBlock block = ansicht->document()->findBlockByNumber(zeile);
    // A line number past the end selects nothing and leaves the caret where it was.
    if (!block.isValid()) return;
    const QString text = block.text();
    // With ganzeLaenge false the selection length is that of the trimmed text, e.g. "Natrium   "
    // selects 7 of its 10 characters.
    const int laenge = ganzeLaenge ? text.size() : textzeilen::trimme(text).size();
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + laenge, QTextCursor::KeepAnchor);
    ansicht->setTextCursor(cursor);
    // The selection ends in the line's trailing blanks; the names stay readable from
    // their first letter.
    ansicht->horizontalScrollBar()->setValue(0);
}

void TAnsichtsbereich::RichtePfeilAus() {
    QTextCursor anfang = ansicht->textCursor();
    // Collapsing the copy to the selection start puts the arrow beside the first selected line,
    // whichever way the selection was made.
    anfang.setPosition(anfang.selectionStart());
    const int hoehe = ansicht->viewport()->y() + ansicht->cursorRect(anfang).top();
    // The arrow lives in the window's background, so the caret's height inside the viewport is
    // lifted by the viewport, view and area offsets.
    zeilenpfeil->move(1, bereich_->y() + ansicht->y() + hoehe);
}
