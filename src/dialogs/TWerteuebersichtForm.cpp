/*
 * Shows measured values across examinations as a table with three fixed columns (test, unit, range
 * of the newest value) and one column per examination. TUebersichtsTabelle owns the
 * TWerteuebersicht built by aktualisiere from the files that Dateiquelle returns.
 * TUebersichtsFilter hides rows by search text and out-of-range flag and sorts them. Two
 * QTableViews share that proxy and one selection model. The second lies over the left edge of the
 * first and shows only the fixed columns, so they stay in place while the values scroll sideways;
 * scroll position and column widths are mirrored between them. A click on a header sorts after the
 * double-click interval, while double clicks, the chart button and closing emit signals or store
 * the window size.
 */
#include "dialogs/TWerteuebersichtForm.h"

#include "platform/widgets/Farben.h"
#include "chart/Verlaufskatalog.h"
#include "platform/Dateien.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Einstellungen.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Used when no size is stored or the stored one is below 300 × 200.
constexpr int kStandardBreite = 1000;
constexpr int kStandardHoehe = 600;
// A cell whose unit is not that of the row's newest value.
const QColor kAndereEinheitFarbe(255, 214, 153);

// One line each for date and test name, unit and range, then the rating and a warning when the
// unit differs from the newest value's.
QString tooltipVon(const TUebersichtsZeile& zeile, const TUebersichtsWert& wert, const QString& datum) {
    QStringList zeilen{datum + QStringLiteral(": ") + wert.Untersuchung.toString(),
                       QStringLiteral("Einheit: ") + wert.Einheit.toString(),
                       QStringLiteral("Ref.= ") + wert.Referenzbereich.toString()};
    if (wert.Bewertung == TBewertung::Ausserhalb)
        zeilen << QStringLiteral("außerhalb des Referenzbereichs");
    else if (wert.Bewertung == TBewertung::NichtBewertbar)
        zeilen << QStringLiteral("nicht bewertbar");
    if (zeile.AndereEinheit(wert))
        zeilen << QStringLiteral("Andere Einheit als beim neuesten Wert (%1)!")
                      .arg(zeile.NeuesterWert().Einheit.toString());
    return zeilen.join(u'\n');
}

} // namespace

// The overview as a table: test, unit and range of the newest value, then one column
// per examination.
class TUebersichtsTabelle : public QAbstractTableModel {
public:
    explicit TUebersichtsTabelle(QObject* eltern) : QAbstractTableModel(eltern) {}

    // The model owns what it shows, so that no view can outlive it.
    void setze(TWerteuebersicht uebersicht) {
        beginResetModel();
        uebersicht_ = std::move(uebersicht);
        // u_ stays null until the first setze, and rowCount and columnCount return 0 until then,
        // so the views show nothing before the first reading.
        u_ = &uebersicht_;
        endResetModel();
    }
    const TWerteuebersicht& uebersicht() const { return uebersicht_; }

    int rowCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() || !u_ ? 0 : int(u_->Zeilen.size());
    }
    int columnCount(const QModelIndex& eltern = {}) const override {
        return eltern.isValid() || !u_ ? 0 : TWerteuebersichtForm::kFesteSpalten + int(u_->Spalten.size());
    }

    // The value text of a cell, for sorting.
    QStringView text(int zeile, int spalte) const {
        const TUebersichtsZeile& z = u_->Zeilen[zeile];
        if (spalte >= TWerteuebersichtForm::kFesteSpalten) {
            const TUebersichtsWert* wert = z.WertIn(spalte - TWerteuebersichtForm::kFesteSpalten);
            return wert ? wert->Messwert : QStringView();
        }
        // Columns 1 and 2 come from the row's newest value, not from the value of any one
        // examination.
        if (spalte == 0) return z.Name;
        return spalte == 1 ? z.NeuesterWert().Einheit : z.NeuesterWert().Referenzbereich;
    }

    QVariant data(const QModelIndex& index, int rolle) const override {
        if (!index.isValid() || !u_) return {};
        const TUebersichtsZeile& zeile = u_->Zeilen[index.row()];
        const int spalte = index.column();
        if (spalte < TWerteuebersichtForm::kFesteSpalten) {
            // The "*" is added for display only; sorting reads z.Name through text(), so marked
            // tests sort by their plain name.
            if (rolle == Qt::DisplayRole)
                return spalte == 0 && zeile.Infomarke ? QStringLiteral("*") + zeile.Name
                                                     : text(index.row(), spalte).toString();
            // Tests with an info text on yellow, as in the document view.
            if (rolle == Qt::BackgroundRole && spalte == 0 && zeile.Infomarke)
                return farben::alsQColor(farben::kGelb);
            if (rolle == Qt::ToolTipRole && spalte > 0) return QStringLiteral("beim neuesten Wert");
            return {};
        }
        // Value columns are counted from kFesteSpalten: column kFesteSpalten + 2 shows examination
        // 2.
        const TUebersichtsSpalte& datei = u_->Spalten[spalte - TWerteuebersichtForm::kFesteSpalten];
        const TUebersichtsWert* wert = zeile.WertIn(spalte - TWerteuebersichtForm::kFesteSpalten);
        // A cell with no value for that examination returns nothing for every role, so it gets no
        // tooltip, colour or alignment.
        if (!wert) return {};
        switch (rolle) {
        case Qt::DisplayRole: return wert->Messwert.toString();
        case Qt::ForegroundRole:
            if (wert->Bewertung == TBewertung::Ausserhalb) return farben::alsQColor(farben::kRot);
            return {};
        case Qt::BackgroundRole:
            if (zeile.AndereEinheit(*wert)) return kAndereEinheitFarbe;
            return {};
        case Qt::FontRole:
            if (zeile.AndereEinheit(*wert)) {
                QFont schrift;
                schrift.setItalic(true);
                return schrift;
            }
            return {};
        case Qt::ToolTipRole: return tooltipVon(zeile, *wert, datei.Beschriftung);
        case Qt::TextAlignmentRole: return int(Qt::AlignRight | Qt::AlignVCenter);
        default: return {};
        }
    }

    QVariant headerData(int spalte, Qt::Orientation richtung, int rolle) const override {
        // The vertical header is hidden, so only the horizontal one is answered.
        if (richtung != Qt::Horizontal || !u_) return {};
        if (spalte < TWerteuebersichtForm::kFesteSpalten) {
            static const QStringList titel{QStringLiteral("Untersuchung"), QStringLiteral("Einheit"),
                                           QStringLiteral("Referenzbereich")};
            return rolle == Qt::DisplayRole ? QVariant(titel[spalte]) : QVariant();
        }
        const TUebersichtsSpalte& datei = u_->Spalten[spalte - TWerteuebersichtForm::kFesteSpalten];
        if (rolle == Qt::DisplayRole) return datei.Beschriftung;
        if (rolle == Qt::ToolTipRole)
            return datei.Pfad + QStringLiteral("\nDoppelklick öffnet diese Untersuchung.");
        return {};
    }

private:
    TWerteuebersicht uebersicht_;
    const TWerteuebersicht* u_ = nullptr; // none before the first reading
};

// Which tests are shown (search text, only those ever out of range) and in which order.
class TUebersichtsFilter : public QSortFilterProxyModel {
public:
    // The proxy is a child of the table model, which is a child of the form, so both are deleted
    // with the form.
    explicit TUebersichtsFilter(TUebersichtsTabelle* tabelle) : QSortFilterProxyModel(tabelle), tabelle_(tabelle) {
        setSourceModel(tabelle);
    }
    void setze(const QString& suche, bool nurAuffaellige) {
        suche_ = suche;
        nurAuffaellige_ = nurAuffaellige;
        // invalidateFilter runs filterAcceptsRow again for every source row with the new search.
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int zeile, const QModelIndex&) const override {
        const TUebersichtsZeile& z = tabelle_->uebersicht().Zeilen[zeile];
        return (!nurAuffaellige_ || z.JemalsAusserhalb) && PasstZurSuche(z.Name, suche_);
    }
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override {
        const int spalte = links.column();
        const QStringView a = tabelle_->text(links.row(), spalte), b = tabelle_->text(rechts.row(), spalte);
        // Empty cells stay together at the end of an ascending order.
        if (a.isEmpty() != b.isEmpty()) return b.isEmpty();
        // Only the name column compares as text. Unit, range and value columns all go through
        // VergleicheMesswerte.
        const int ergebnis = spalte == 0 ? VergleicheOhneGrossschreibung(a.toString(), b.toString())
                                         : VergleicheMesswerte(a, b);
        // Ties fall back to the source row, so equal cells keep their reading order and the order
        // is total.
        return ergebnis != 0 ? ergebnis < 0 : links.row() < rechts.row();
    }

private:
    TUebersichtsTabelle* tabelle_;
    QString suche_;
    bool nurAuffaellige_ = false;
};

TWerteuebersichtForm::TWerteuebersichtForm(TDialoge* dialoge, TEinstellungen* einstellungen, QWidget* eltern)
    : QWidget(eltern, Qt::Window), dialoge_(dialoge), einstellungen_(einstellungen) {
    setObjectName(QStringLiteral("WerteuebersichtForm"));
    setWindowTitle(QStringLiteral("Werteübersicht"));
    // Closing only hides the window, so the form and its loaded overview stay for the next
    // showing.
    setAttribute(Qt::WA_DeleteOnClose, false);

    suchfeld = new QLineEdit(this);
    suchfeld->setObjectName(QStringLiteral("suchfeld"));
    suchfeld->setPlaceholderText(QStringLiteral("Untersuchung suchen"));
    suchfeld->setClearButtonEnabled(true);
    nurAuffaellige = new QCheckBox(QStringLiteral("Nur Untersuchungen, die mindestens einmal außerhalb lagen"), this);
    nurAuffaellige->setObjectName(QStringLiteral("nurAuffaellige"));
    alleOrdner = new QCheckBox(QStringLiteral("Alle Ordner"), this);
    alleOrdner->setObjectName(QStringLiteral("alleOrdner"));
    alleOrdner->setToolTip(QStringLiteral("Ohne Haken: die Dateien der aktuellen Ordnerauswahl"));

    modell_ = new TUebersichtsTabelle(this);
    filter_ = new TUebersichtsFilter(modell_);
    tabelle = new QTableView(this);
    tabelle->setObjectName(QStringLiteral("tabelle"));
    tabelle->setModel(filter_);
    tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabelle->setSelectionMode(QAbstractItemView::SingleSelection);
    tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabelle->verticalHeader()->hide();
    tabelle->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabelle->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tabelle->horizontalHeader()->setSectionsClickable(true);
    tabelle->horizontalHeader()->setSortIndicatorShown(true);
    // Index -1 shows no sort indicator until the first sort.
    tabelle->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    // As a child of tabelle it is drawn over tabelle's left edge. Sharing the selection model
    // means a row chosen in either view is chosen in both.
    festeSpalten = new QTableView(tabelle);
    festeSpalten->setObjectName(QStringLiteral("festeSpalten"));
    festeSpalten->setModel(filter_);
    festeSpalten->setSelectionModel(tabelle->selectionModel());
    festeSpalten->setSelectionBehavior(QAbstractItemView::SelectRows);
    festeSpalten->setSelectionMode(QAbstractItemView::SingleSelection);
    festeSpalten->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Keyboard focus stays in tabelle, which drives selection and scrolling.
    festeSpalten->setFocusPolicy(Qt::NoFocus);
    festeSpalten->verticalHeader()->hide();
    festeSpalten->horizontalHeader()->setSectionsClickable(true);
    festeSpalten->horizontalHeader()->setSortIndicatorShown(true);
    festeSpalten->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // It has no scroll bars of its own; its vertical position follows tabelle's bar through the
    // connections below.
    festeSpalten->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    festeSpalten->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    festeSpalten->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    festeSpalten->setFrameShape(QFrame::NoFrame);
    // Keeps tabelle's viewport beneath the overlay, so the fixed columns are not painted over by
    // scrolled cells.
    tabelle->viewport()->stackUnder(festeSpalten);
    // One row height in both views, so their rows stay side by side whatever is filtered.
    for (QTableView* ansicht : {tabelle, festeSpalten}) {
        ansicht->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        // The +6 px gives some space around the text in each row.
        ansicht->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    }

    verlaufKnopf = new QPushButton(QStringLiteral("Verlaufsdiagramm der Untersuchung"), this);
    verlaufKnopf->setObjectName(QStringLiteral("verlaufKnopf"));
    verlaufKnopf->setEnabled(false);
    csvKnopf = new QPushButton(QStringLiteral("Als CSV speichern …"), this);
    csvKnopf->setObjectName(QStringLiteral("csvKnopf"));
    schliessenKnopf = new QPushButton(QStringLiteral("Schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    hinweis = new QLabel(this);
    hinweis->setObjectName(QStringLiteral("hinweis"));

    auto* oben = new QHBoxLayout;
    oben->addWidget(new QLabel(QStringLiteral("Suche:"), this));
    oben->addWidget(suchfeld, 1);
    oben->addWidget(nurAuffaellige);
    oben->addWidget(alleOrdner);
    hinweis->setWordWrap(true);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(verlaufKnopf);
    unten->addWidget(csvKnopf);
    unten->addWidget(schliessenKnopf);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addWidget(tabelle, 1);
    spalte->addWidget(hinweis);
    spalte->addLayout(unten);

    auto filtere = [this] {
        filter_->setze(suchfeld->text(), nurAuffaellige->isChecked());
        zeigeHinweis();
    };
    connect(suchfeld, &QLineEdit::textChanged, this, filtere);
    connect(nurAuffaellige, &QCheckBox::toggled, this, filtere);
    connect(alleOrdner, &QCheckBox::toggled, this, &TWerteuebersichtForm::aktualisiere);
    // A click on a header sorts once it is clear that no double click follows: a double
    // click on a date opens that examination and leaves the order as it was.
    sortVerzoegerung_ = new QTimer(this);
    sortVerzoegerung_->setSingleShot(true);
    // The timer restarts on every header click, so a double click on a header of the overlay sorts
    // only once.
    sortVerzoegerung_->setInterval(QApplication::doubleClickInterval());
    connect(sortVerzoegerung_, &QTimer::timeout, this, [this] { sortiere(geklickteSpalte_); });
    auto kopfKlick = [this](int spalte) {
        geklickteSpalte_ = spalte;
        sortVerzoegerung_->start();
    };
    connect(tabelle->horizontalHeader(), &QHeaderView::sectionClicked, this, kopfKlick);
    connect(festeSpalten->horizontalHeader(), &QHeaderView::sectionClicked, this, kopfKlick);
    connect(tabelle->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int spalte) {
        sortVerzoegerung_->stop();
        // The header marked the click as a sort already; it is none.
        zeigeSortierung();
        // oeffneSpalte ignores the fixed columns, so a double click on their headers only cancels
        // the sort.
        oeffneSpalte(spalte);
    });
    // The proxy sorts and filters rows only, so a proxy column equals the model column. Double
    // clicks on the overlay's cells are not connected.
    connect(tabelle, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { oeffneSpalte(index.column()); });
    // Both views scroll and size their shared columns together.
    connect(tabelle->verticalScrollBar(), &QScrollBar::valueChanged, festeSpalten->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(festeSpalten->verticalScrollBar(), &QScrollBar::valueChanged, tabelle->verticalScrollBar(),
            &QScrollBar::setValue);
    // Resizing a fixed column in tabelle copies its width to the overlay and also changes the
    // overlay's total width, so it is realigned.
    connect(tabelle->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int spalte, int, int breite) {
        if (spalte < kFesteSpalten) festeSpalten->setColumnWidth(spalte, breite);
        richteFesteSpaltenAus();
    });
    connect(festeSpalten->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int spalte, int, int breite) {
                // Resizing in the overlay copies the width back to tabelle, whose own handler then
                // realigns the overlay.
                if (spalte < kFesteSpalten) tabelle->setColumnWidth(spalte, breite);
            });
    connect(tabelle->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { verlaufKnopf->setEnabled(gewaehlteZeile() >= 0); });
    connect(verlaufKnopf, &QPushButton::clicked, this, &TWerteuebersichtForm::zeigeVerlauf);
    connect(csvKnopf, &QPushButton::clicked, this, &TWerteuebersichtForm::speichereCsv);
    connect(schliessenKnopf, &QPushButton::clicked, this, &QWidget::close);
    // Escape closes the window, as it does a dialog.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);

    // Without settings, or with no value stored, the sizes are 0 and the defaults below apply.
    const int breite = einstellungen_ ? einstellungen_->Lies_Integer_aus_Registry(einstellung::kWerteuebersichtBreite).toInt() : 0;
    const int hoehe = einstellungen_ ? einstellungen_->Lies_Integer_aus_Registry(einstellung::kWerteuebersichtHoehe).toInt() : 0;
    resize(breite >= 300 ? breite : kStandardBreite, hoehe >= 200 ? hoehe : kStandardHoehe);
}

TWerteuebersichtForm::~TWerteuebersichtForm() = default;

const TWerteuebersicht& TWerteuebersichtForm::uebersicht() const { return modell_->uebersicht(); }

void TWerteuebersichtForm::aktualisiere() {
    const QStringList dateien = Dateiquelle ? Dateiquelle(alleOrdner->isChecked()) : QStringList();
    modell_->setze(ErstelleWerteuebersicht(dateien, NeuestesDatumLinks));
    filter_->setze(suchfeld->text(), nurAuffaellige->isChecked());
    // A new reading can have fewer examinations. Example: sorted by column 9 with 8 columns now,
    // the sort is dropped, and sort(-1) restores source order.
    if (sortSpalte_ >= modell_->columnCount()) sortSpalte_ = -1;
    filter_->sort(sortSpalte_, sortFolge_);

    // The column count changes with each reading, so the overlay hides its value columns afresh
    // each time.
    for (int s = 0; s < modell_->columnCount(); ++s)
        festeSpalten->setColumnHidden(s, s >= kFesteSpalten);
    tabelle->resizeColumnsToContents();
    // The name column is at least 180 px wide, even when every name is short.
    tabelle->setColumnWidth(0, qMax(tabelle->columnWidth(0), 180));
    for (int s = 0; s < kFesteSpalten && s < modell_->columnCount(); ++s)
        festeSpalten->setColumnWidth(s, tabelle->columnWidth(s));
    richteFesteSpaltenAus();
    zeigeHinweis();

    // The warning comes after the table is filled, so the readable files' values are already shown
    // behind it.
    if (!uebersicht().NichtLesbar.isEmpty() && dialoge_)
        dialoge_->warnung(QStringLiteral("Diese Dateien konnten nicht gelesen werden:\r\n") +
                          uebersicht().NichtLesbar.join(QStringLiteral("\r\n")) +
                          QStringLiteral("\r\nDie Werte der übrigen Dateien werden angezeigt."));
}

void TWerteuebersichtForm::zeigeHinweis() {
    if (uebersicht().Spalten.isEmpty()) {
        hinweis->setText(QStringLiteral("Keine Werte vorhanden."));
        return;
    }
    // The first number counts the rows left after filtering; the second counts all rows of the
    // reading.
    hinweis->setText(QStringLiteral("%1 von %2 Untersuchungen, %3 Untersuchungstage. Rot = außerhalb des "
                                    "Referenzbereichs; Doppelklick öffnet die Untersuchung.")
                         .arg(filter_->rowCount())
                         .arg(uebersicht().Zeilen.size())
                         .arg(uebersicht().Spalten.size()));
}

// The overlay is as wide as the fixed columns and as tall as header plus viewport. It sits inside
// tabelle's frame, so horizontal scrolling does not move it.
void TWerteuebersichtForm::richteFesteSpaltenAus() {
    int breite = 0;
    for (int s = 0; s < kFesteSpalten && s < modell_->columnCount(); ++s)
        breite += tabelle->columnWidth(s);
    festeSpalten->setGeometry(tabelle->frameWidth(), tabelle->frameWidth(), breite,
                              tabelle->viewport()->height() + tabelle->horizontalHeader()->height());
}

void TWerteuebersichtForm::resizeEvent(QResizeEvent* ereignis) {
    QWidget::resizeEvent(ereignis);
    // A new window size changes the viewport height, which the overlay must match.
    richteFesteSpaltenAus();
}

void TWerteuebersichtForm::showEvent(QShowEvent* ereignis) {
    QWidget::showEvent(ereignis);
    // Sizes are final only once the window is shown, so the overlay is aligned again here.
    richteFesteSpaltenAus();
}

void TWerteuebersichtForm::closeEvent(QCloseEvent* ereignis) {
    if (einstellungen_) {
        // The stored size is read again by the constructor the next time the form is built.
        einstellungen_->Schreib_Integer_in_Registry(einstellung::kWerteuebersichtBreite, QString::number(width()));
        einstellungen_->Schreib_Integer_in_Registry(einstellung::kWerteuebersichtHoehe, QString::number(height()));
    }
    QWidget::closeEvent(ereignis);
}

void TWerteuebersichtForm::sortiere(int spalte) {
    // Clicking the same column flips the order, and a new column starts ascending. Example: column
    // 4, 4, 2 gives 4 ascending, then 4 descending, then 2 ascending.
    if (spalte == sortSpalte_)
        sortFolge_ = sortFolge_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    else
        sortFolge_ = Qt::AscendingOrder;
    sortSpalte_ = spalte;
    filter_->sort(spalte, sortFolge_);
    zeigeSortierung();
}

void TWerteuebersichtForm::zeigeSortierung() {
    tabelle->horizontalHeader()->setSortIndicator(sortSpalte_, sortFolge_);
    festeSpalten->horizontalHeader()->setSortIndicator(sortSpalte_, sortFolge_);
}

void TWerteuebersichtForm::oeffneSpalte(int spalte) {
    // Fixed columns and indexes beyond the examinations emit nothing.
    if (spalte < kFesteSpalten || spalte - kFesteSpalten >= uebersicht().Spalten.size()) return;
    emit untersuchungOeffnen(uebersicht().Spalten[spalte - kFesteSpalten].Pfad);
}

int TWerteuebersichtForm::gewaehlteZeile() const {
    const QModelIndexList zeilen = tabelle->selectionModel()->selectedRows();
    // Sorting and filtering move rows, so the view's row is mapped back to the model's row.
    return zeilen.isEmpty() ? -1 : filter_->mapToSource(zeilen.first()).row();
}

void TWerteuebersichtForm::zeigeVerlauf() {
    const int z = gewaehlteZeile();
    if (z < 0) return;
    const TUebersichtsZeile& zeile = uebersicht().Zeilen[z];
    // The chart finds a test by its name as written; the name without "*" finds both spellings.
    QString name = zeile.NeuesterWert().Untersuchung.toString();
    for (const TUebersichtsWert& wert : zeile.Werte)
        if (wert.Untersuchung == zeile.Name) name = zeile.Name;
    QStringList dateien;
    // Every examination's file is passed, not just the rows that are currently filtered.
    for (const TUebersichtsSpalte& spalte : uebersicht().Spalten)
        dateien << spalte.Pfad;
    emit verlaufZeigen(name, dateien);
}

void TWerteuebersichtForm::speichereCsv() {
    const auto pfad = dialoge_->dateiSpeichern(QStringLiteral("Als CSV speichern"),
                                               Exportordner + QStringLiteral("Werteübersicht.csv"),
                                               QStringLiteral("CSV-Dateien (*.csv)|*.csv"), QStringLiteral(".csv"));
    // An empty result means the save dialog was cancelled.
    if (!pfad) return;
    if (QFileInfo::exists(*pfad) &&
        !dialoge_->frage(QStringLiteral("Die Datei \"%1\" gibt es schon.\r\nMöchten Sie sie ersetzen?").arg(*pfad)))
        return;
    QList<int> zeilen, spalten;
    // Only rows that pass the filter are written, in their current sort order, with every
    // examination column.
    for (int z = 0; z < filter_->rowCount(); ++z)
        zeilen << filter_->mapToSource(filter_->index(z, 0)).row();
    for (int s = 0; s < uebersicht().Spalten.size(); ++s)
        spalten << s;
    dateien::schreibeSicher(*pfad, WerteuebersichtAlsCsv(uebersicht(), zeilen, spalten));
    dialoge_->information(QStringLiteral("Die Werte wurden gespeichert in:\r\n") + *pfad);
}
