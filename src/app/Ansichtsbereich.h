#pragma once
// The document view: the open file's lines with their marks, and the arrow left of the
// view that follows the selected line.
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QTextBlockFormat>

class QLabel;
class QPlainTextEdit;
class QTimer;
class QWidget;
struct Dokumentansicht;

class TAnsichtsbereich : public QObject {
    Q_OBJECT
public:
    // The view goes into `bereich`, the arrow into `flaeche` (the window's background)
    // just beneath `bereich`, so the view's frame covers its tip as designed.
    TAnsichtsbereich(QWidget* flaeche, QWidget* bereich, QObject* eltern);

    // The row marker: a small arrow pointing right.
    static QPixmap Pfeilbild();

    QLabel* zeilenpfeil;
    // Lays out only the lines it shows, so a large file opens at once.
    QPlainTextEdit* ansicht;
    QTimer* pfeilTimer;

    QStringList Zeilen() const; // the view's lines, in order
    // Fills the view with the lines and paints their marks.
    void zeigeAnsicht(const Dokumentansicht& inhalt);
    // Selects line `zeile` from its first character, over its whole text or without its
    // trailing blanks.
    void waehleZeileAus(int zeile, bool ganzeLaenge);
    // Moves the arrow to the selected line (to the caret when nothing is selected).
    void RichtePfeilAus();

signals:
    // The user chose the line under the caret, by a click or an arrow key.
    void zeileGewaehlt(bool perTaste);

private:
    // The paragraph format of every line of the view: its tab stops.
    QTextBlockFormat tabstoppFormat() const;
    QWidget* bereich_;
};
