#pragma once
// Overall templates ("Gesamtvorlage"): text files that list many tests, one per line,
// from which single rows are copied into the open document.
#include <QString>
#include <QStringList>

// A line can be transferred when it holds " Wert=", " Einheit=" and " Ref.=", each with
// its leading blank, anywhere in the line. Headings, blank lines and comments cannot.
bool DatensatzOK(const QString& zeile);

// The display line built from one template line. A row line gives the display form with
// the range exactly as written after "Ref.=" (its leading blanks kept until the view is
// re-marked); any other line is taken as it is.
QString AnzeigezeileAusVorlage(const QString& zeile);

// The view's lines with the rows built from `vorlagenzeilen` inserted, in their order, as
// consecutive lines from `position` on (the former line there follows the last of them).
// A position outside the view puts them at its nearest end. The last inserted line loses
// its trailing blanks, as the view takes the text without a line end after it.
QStringList FuegeVorlagenzeilenEin(QStringList anzeigezeilen, int position,
                                   const QStringList& vorlagenzeilen);
