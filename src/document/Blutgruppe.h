#pragma once
// The blood group of the person a table file belongs to: the header value "Blutgruppe",
// shown in the main window as "Blutgruppe: " + value.
#include <QString>

// What the header holds for a blood group that was not given.
inline const QString kKeineAngabe = QStringLiteral("Keine Angabe");
// The longest value written into the header.
constexpr int kMaxBlutgruppeLaenge = 255;

// The label's caption for a blood group as read from the file.
QString BlutgruppenBeschriftung(const QString& blutgruppe);

// The preset answer of the blood group prompt, taken from the label's caption: the text
// after "Blutgruppe: ", and nothing when it reads "Keine Angabe".
QString BlutgruppenVorgabe(const QString& beschriftung);

// The value written for an answer: "Keine Angabe" for a blank answer, otherwise the answer
// as typed, blanks included, cut to 255 characters. A line break would end the header line
// and start a new one, so each CR or LF becomes a blank.
QString BlutgruppenEintrag(const QString& antwort);
