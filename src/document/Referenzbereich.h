#pragma once
// Whether a measured value lies inside the laboratory's reference range. Ranges are
// free text typed from a lab report; a small set of text rules is tried in a fixed
// order. Both sides are compared as scaled values, every bound inclusive.
#include <QString>
#include <QStringList>
#include <optional>

// Receives the numbered messages ("(11) Falsche Eingabe beim Messwert: ...") that the
// evaluation produces for text that should be a number and is not.
class AuswertungsMelder {
public:
    virtual ~AuswertungsMelder() = default;
    virtual void meldung(const QString& text) = 0;
};

// Keeps the messages in the order they came; used where they are shown later.
class SammelnderMelder : public AuswertungsMelder {
public:
    void meldung(const QString& text) override { meldungen.append(text); }
    QStringList meldungen;
};

// A value left open (it holds "?") or not measured (exactly "0"): it is never judged.
bool IstOffenOderUngemessen(QStringView messwert);

// True: the value is inside the range or is not judged ("?" or exactly "0").
// `auswertungsfehler` (if given) tells whether a number failed to parse; the failed
// number then counts as 0 and the evaluation goes on.
bool IstWertNormal(QStringView messwert, QStringView referenzbereich,
                   AuswertungsMelder* melder = nullptr, bool* auswertungsfehler = nullptr);

// The two bounds of a range "a - b" whose lower bound may carry a sign ("-10 - +10",
// "-5 - -1", "3,5 - 5,1"): the lower bound is the sign and every digit and comma after
// it, the upper bound the trimmed text after the next "-". None when the range does not
// start with a number or has no "-" after it.
struct TBereichsgrenzen {
    QStringView unten, oben;
};
std::optional<TBereichsgrenzen> GrenzenMitVorzeichen(QStringView bereich);
