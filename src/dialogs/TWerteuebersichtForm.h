#pragma once
// All values at a glance: a table of every test over every examination, with search,
// an out-of-range filter, column sorting and an export for a spreadsheet. The window
// only shows; opening an examination and drawing a trend chart are left to whoever
// listens to its signals.
#include "chart/Werteuebersicht.h"

#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTimer;
class TDialoge;
class TEinstellungen;
class TUebersichtsFilter;
class TUebersichtsTabelle;

namespace einstellung {
// The overview window's size, remembered between showings.
inline const QString kWerteuebersichtBreite = QStringLiteral("WerteuebersichtBreite");
inline const QString kWerteuebersichtHoehe = QStringLiteral("WerteuebersichtHoehe");
} // namespace einstellung

class TWerteuebersichtForm : public QWidget {
    Q_OBJECT
public:
    TWerteuebersichtForm(TDialoge* dialoge, TEinstellungen* einstellungen, QWidget* eltern = nullptr);
    ~TWerteuebersichtForm() override;

    // The table files to show: those of the current folder choice, or of all folders.
    std::function<QStringList(bool alleOrdner)> Dateiquelle;
    bool NeuestesDatumLinks = true;
    // Where the export is offered to be saved.
    QString Exportordner;

    // Reads the files anew and shows them; unreadable files are named in one message.
    void aktualisiere();
    const TWerteuebersicht& uebersicht() const;

    QLineEdit* suchfeld;
    QCheckBox* nurAuffaellige;
    QCheckBox* alleOrdner;
    QTableView* tabelle;     // every column; its first columns lie under festeSpalten
    QTableView* festeSpalten; // test, unit and range, kept in place while the dates scroll
    QPushButton* verlaufKnopf;
    QPushButton* csvKnopf;
    QPushButton* schliessenKnopf;
    QLabel* hinweis;

    // Columns of the table before the dates.
    static constexpr int kFesteSpalten = 3;

signals:
    // A double click on a date's cell or header: that examination, in the main window.
    void untersuchungOeffnen(const QString& pfad);
    // The trend chart of the test (as written in the files) over the given files.
    void verlaufZeigen(const QString& untersuchung, const QStringList& dateien);

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void richteFesteSpaltenAus();
    void sortiere(int spalte);
    void zeigeSortierung();
    void oeffneSpalte(int spalte);
    void zeigeVerlauf();
    void speichereCsv();
    void zeigeHinweis();
    // The selected test's row in the overview, or -1.
    int gewaehlteZeile() const;

    TDialoge* dialoge_;
    TEinstellungen* einstellungen_;
    TUebersichtsTabelle* modell_;
    TUebersichtsFilter* filter_;
    QTimer* sortVerzoegerung_;
    int geklickteSpalte_ = -1;
    int sortSpalte_ = -1;
    Qt::SortOrder sortFolge_ = Qt::AscendingOrder;
};
