#pragma once
// The file list over the document view, with the folder list that can cover its right half.
#include <QObject>
#include <QStringList>
#include <optional>

class QListWidget;
class QPainter;
class QRect;
class QWidget;

class TDateibereich : public QObject {
    Q_OBJECT
public:
    // Builds both lists in `bereich` at their designed places.
    TDateibereich(QWidget* bereich, QObject* eltern);

    QListWidget* dateiliste;
    QListWidget* ordnerliste;
    // The list shows the shipped examples: its rows are drawn in stripes.
    bool Beispielmodus = false;

    // The list's entries anew, none selected; `beispielmodus` changes the stripes when given.
    void FuelleDateiliste(const QStringList& eintraege, const std::optional<bool>& beispielmodus);
    // The file list's entries, in order.
    QStringList Dateieintraege() const;
    // The last file entry becomes the current one.
    void WaehleLetzteDatei();
    // The last entry that holds `dateiname` becomes the current one.
    void WaehleDateiMit(const QString& dateiname);

    // The folder list's entries anew.
    void FuelleOrdnerliste(const QStringList& eintraege);
    // The selected folder entries in list order, and the entry the cursor is on.
    QStringList gewaehlteOrdner() const;
    std::optional<QString> aktuellerOrdner() const;
    // Hides a shown folder list; otherwise shows it over the file list, the last entry
    // that holds `gespeichert` (the stored folder filter) current.
    void ZeigeOderVersteckeOrdnerliste(const QString& gespeichert);
    // Shows the folder list with `eintrag` alone current and focused.
    void ZeigeOrdner(const QString& eintrag);
    // Only the first folder entry, "all files", is selected and current.
    void WaehleAlleOrdner();
    void ZeichneDateieintrag(QPainter& maler, const QRect& rechteck, int index, const QString& text,
                             bool ausgewaehlt) const;
};
