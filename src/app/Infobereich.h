#pragma once
// The info area right of the document: the colour legend, the info text of the chosen
// test or the list of abbreviations in its place, and the user's remark.
#include <QObject>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QWidget;

class TInfobereich : public QObject {
    Q_OBJECT
public:
    // Builds the controls in `bereich` at their designed places.
    TInfobereich(QWidget* bereich, QObject* eltern);

    QLabel* legendeGelb;
    QLabel* legendeRot;
    QLabel* legendeSchwarz;
    QPushButton* abkuerzungenKnopf;
    QTextBrowser* infotext;
    QPlainTextEdit* abkuerzungsliste;
    QLabel* bemerkungskopf;
    QPlainTextEdit* bemerkung;

    // The abbreviation list in the info text's place, or the info text again.
    void ZeigeOderVersteckeAbkuerzungen();
};
