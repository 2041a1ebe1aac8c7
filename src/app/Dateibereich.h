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
    void ZeichneDateieintrag(QPainter& maler, const QRect& rechteck, int index, const QString& text,
                             bool ausgewaehlt) const;
};
