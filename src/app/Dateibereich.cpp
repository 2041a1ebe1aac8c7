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
        maler->save();
        const bool ausgewaehlt = option.state & QStyle::State_Selected;
        maler->setBrush(ausgewaehlt ? option.palette.highlight() : option.palette.base());
        maler->setPen(ausgewaehlt ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black));
        bereich_->ZeichneDateieintrag(*maler, option.rect, index.row(), index.data().toString(), ausgewaehlt);
        maler->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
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
    dateiliste->setUpdatesEnabled(false);
    dateiliste->clear();
    dateiliste->addItems(eintraege);
    dateiliste->setCurrentRow(-1);
    dateiliste->clearSelection();
    dateiliste->setUpdatesEnabled(true);
    if (beispielmodus) Beispielmodus = *beispielmodus;
}

void TDateibereich::ZeichneDateieintrag(QPainter& maler, const QRect& rechteck, int index, const QString& text,
                                        bool ausgewaehlt) const {
    if (!Beispielmodus) {
        maler.fillRect(rechteck, maler.brush());
        maler.setPen(QColor(Qt::black));
        maler.drawText(rechteck.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
        return;
    }
    const QColor hintergrund = ausgewaehlt ? maler.brush().color()
                                           : farben::alsQColor(index % 2 == 1 ? farben::kGelb : farben::kSilber);
    maler.fillRect(rechteck, hintergrund);
    maler.setPen(QColor(Qt::black));
    QString ausgedehnt = text;
    ausgedehnt.replace(u'\t', QStringLiteral("        "));
    maler.drawText(rechteck, Qt::AlignLeft | Qt::AlignTop, ausgedehnt);
}
