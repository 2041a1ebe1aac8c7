/*
 * Builds and drives the file list and the folder list that lies over the file list's right part.
 * The file list's items are drawn by a delegate that sets the painter's brush and pen, then calls
 * ZeichneDateieintrag, which paints either plainly or, in example mode, in stripes. The folder
 * list starts hidden and is shown, toggled and selected through its own methods.
 */
#include "app/Dateibereich.h"
#include "platform/widgets/Farben.h"
#include "dialogs/Dialogbau.h"
#include "platform/Pfade.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Draws the file list's items through the area's own drawing routine.
class DateilistenZeichner : public QStyledItemDelegate {
public:
    DateilistenZeichner(const TDateibereich* bereich, QObject* eltern)
        : QStyledItemDelegate(eltern), bereich_(bereich) {}
    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The painter is saved and restored around each item so the brush and pen set here do not
        // leak into the next item.
        maler->save();
        const bool ausgewaehlt = option.state & QStyle::State_Selected;
        // The brush carries the selection colour into ZeichneDateieintrag, which fills each item
        // with maler.brush().
        maler->setBrush(ausgewaehlt ? option.palette.highlight() : option.palette.base());
        maler->setPen(ausgewaehlt ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
        bereich_->ZeichneDateieintrag(*maler, option.rect, index.row(), index.data().toString(), ausgewaehlt);
        maler->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // Every file row is 16 px high; the width stays the style's own.
        return {QStyledItemDelegate::sizeHint(option, index).width(), 16};
    }

private:
    const TDateibereich* bereich_;
};

} // namespace

TDateibereich::TDateibereich(QWidget* bereich, QObject* eltern) : QObject(eltern) {
    using dialogbau::platziere;
    dateiliste = platziere<QListWidget>(bereich, 6, 6, 682, 84);
    dateiliste->setObjectName(QStringLiteral("ListBox2"));
    dateiliste->setFont(dialogbau::verdana(13, true));
    dateiliste->setUniformItemSizes(true);
    dateiliste->setItemDelegate(new DateilistenZeichner(this, dateiliste));
    // Starts at x 312 and ends at 688 like the file list, so when shown it covers the file list's
    // right part.
    ordnerliste = platziere<QListWidget>(bereich, 312, 6, 376, 84);
    ordnerliste->setObjectName(QStringLiteral("ListBox1"));
    ordnerliste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    setzeHintergrund(ordnerliste, farben::kLimone, QPalette::Base);
    const QString sep = pfade::trenner();
    ordnerliste->addItems({QStringLiteral("  Alle Dateien auflisten (aus allen Ordnern)"),
                        QStringLiteral("  Nur die im Ordner ..") + sep + QStringLiteral("2016"),
                        QStringLiteral("  Nur die im Ordner ..") + sep + QStringLiteral("2017")});
    ordnerliste->hide();
}

void TDateibereich::FuelleDateiliste(const QStringList& eintraege, const std::optional<bool>& beispielmodus) {
    // Drawing is paused while the list is refilled and resumed afterwards, so the list repaints
    // once.
    dateiliste->setUpdatesEnabled(false);
    dateiliste->clear();
    dateiliste->addItems(eintraege);
    // Both calls are needed: -1 leaves no current row, and clearSelection drops any selected item.
    dateiliste->setCurrentRow(-1);
    dateiliste->clearSelection();
    dateiliste->setUpdatesEnabled(true);
    // With no value given, the stripes keep their last setting.
    if (beispielmodus) Beispielmodus = *beispielmodus;
}

QStringList TDateibereich::Dateieintraege() const {
    QStringList eintraege;
    for (int i = 0; i < dateiliste->count(); ++i) eintraege << dateiliste->item(i)->text();
    return eintraege;
}

// On an empty list this asks for row -1, so nothing becomes current.
void TDateibereich::WaehleLetzteDatei() { dateiliste->setCurrentRow(dateiliste->count() - 1); }

void TDateibereich::WaehleDateiMit(const QString& dateiname) {
    // The loop does not stop at a match, so the last entry holding the text as a substring wins.
    for (int i = 0; i < dateiliste->count(); ++i)
        if (dateiliste->item(i)->text().contains(dateiname)) dateiliste->setCurrentRow(i);
}

void TDateibereich::FuelleOrdnerliste(const QStringList& eintraege) {
    ordnerliste->setUpdatesEnabled(false);
    ordnerliste->clear();
    ordnerliste->addItems(eintraege);
    ordnerliste->setUpdatesEnabled(true);
}

QStringList TDateibereich::gewaehlteOrdner() const {
    QStringList ausgewaehlt;
    for (int i = 0; i < ordnerliste->count(); ++i)
        if (ordnerliste->item(i)->isSelected()) ausgewaehlt << ordnerliste->item(i)->text();
    return ausgewaehlt;
}

std::optional<QString> TDateibereich::aktuellerOrdner() const {
    if (const QListWidgetItem* aktuell = ordnerliste->currentItem()) return aktuell->text();
    return std::nullopt;
}

void TDateibereich::ZeigeOderVersteckeOrdnerliste(const QString& gespeichert) {
    // A second call hides the list without touching its selection.
    if (ordnerliste->isVisible()) {
        ordnerliste->hide();
        return;
    }
    ordnerliste->show();
    ordnerliste->raise();
    if (gespeichert.isEmpty()) return; // an empty text would match every entry
    for (int i = 0; i < ordnerliste->count(); ++i)
        if (ordnerliste->item(i)->text().contains(gespeichert)) ordnerliste->setCurrentRow(i);
}

void TDateibereich::ZeigeOrdner(const QString& eintrag) {
    ordnerliste->show();
    ordnerliste->setFocus();
    ordnerliste->clearSelection();
    // Only an exact text match becomes current; without one the selection is cleared and the
    // current entry stays.
    const auto treffer = ordnerliste->findItems(eintrag, Qt::MatchExactly);
    if (!treffer.isEmpty()) ordnerliste->setCurrentItem(treffer.first());
}

void TDateibereich::WaehleAlleOrdner() {
    // Making row 0 current can select it in extended-selection mode; clearing and then selecting
    // item 0 leaves it the only selected entry.
    ordnerliste->setCurrentRow(0);
    ordnerliste->clearSelection();
    if (ordnerliste->count() > 0) ordnerliste->item(0)->setSelected(true);
}

void TDateibereich::ZeichneDateieintrag(QPainter& maler, const QRect& rechteck, int index, const QString& text,
                                        bool ausgewaehlt) const {
    // Plain mode fills with the brush the delegate set and draws the text 2 px in from the left.
    if (!Beispielmodus) {
        maler.fillRect(rechteck, maler.brush());
        maler.setPen(QColor(Qt::black));
        maler.drawText(rechteck.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
        return;
    }
    // In example mode a selected row keeps the delegate's highlight colour; others alternate, even
    // rows silver and odd rows yellow, so row 0 is silver and row 1 yellow.
    const QColor hintergrund = ausgewaehlt ? maler.brush().color()
                                           : farben::alsQColor(index % 2 == 1 ? farben::kGelb : farben::kSilber);
    maler.fillRect(rechteck, hintergrund);
    maler.setPen(QColor(Qt::black));
    QString ausgedehnt = text;
    // Each tab becomes eight spaces before drawing.
    ausgedehnt.replace(u'\t', QStringLiteral("        "));
    maler.drawText(rechteck, Qt::AlignLeft | Qt::AlignTop, ausgedehnt);
}
