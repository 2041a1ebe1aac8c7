#include "document/Referenzbereich.h"

#include "document/Dezimalzahl.h"
#include "platform/Textzeilen.h"

#include <QVarLengthArray>
#include <algorithm>

namespace {

class Auswertung {
public:
    Auswertung(AuswertungsMelder* melder) : melder_(melder) {}

    // Parses a number; on failure reports message `nummer` with the text and gives 0.
    qint64 zahl(QStringView text, int nummer) {
        if (auto wert = dezimalzahl::skaliert(text)) return *wert;
        fehler = true;
        const QString art = (nummer == 1 || nummer == 4 || nummer == 11)
                                ? QStringLiteral("beim Messwert: ")
                                : QStringLiteral("im Referenzbereich: ");
        if (melder_)
            melder_->meldung(QStringLiteral("(%1) Falsche Eingabe %2").arg(nummer).arg(art) +
                             text.toString());
        return 0;
    }

    bool fehler = false;

private:
    AuswertungsMelder* melder_;
};

// The range text while the rules cut pieces out of it. Ranges are short, so it lives on
// the stack: the trend chart judges every value of every file.
class Bereichstext {
public:
    explicit Bereichstext(QStringView text) { zeichen_.append(text.data(), text.size()); }
    QStringView sicht() const { return QStringView(zeichen_.constData(), zeichen_.size()); }
    void entferne(qsizetype stelle, qsizetype anzahl) { zeichen_.remove(stelle, anzahl); }
    // Everything up to and including `stelle` goes.
    void entferneBis(qsizetype stelle) { zeichen_.remove(0, stelle + 1); }
    void ersetze(qsizetype stelle, qsizetype anzahl, QChar durch) {
        zeichen_[stelle] = durch;
        zeichen_.remove(stelle + 1, anzahl - 1);
    }

private:
    QVarLengthArray<QChar, 64> zeichen_;
};

// Values and ranges are a few characters long: a plain loop is quicker here than the
// library's search, and the trend chart judges every value of every file.
qsizetype stelle(QStringView text, char16_t zeichen) {
    const auto it = std::find(text.begin(), text.end(), QChar(zeichen));
    return it == text.end() ? -1 : it - text.begin();
}
bool enthaelt(QStringView text, char16_t zeichen) {
    return stelle(text, zeichen) >= 0;
}

// Ranges whose bounds may carry a sign are compared with the signed value: the lower
// bound with its sign and every digit, the upper bound after the next "-". Gives false
// when the value lies outside; a range without that form says nothing about the value.
bool vergleicheMitVorzeichen(Auswertung& a, QStringView bereich, qint64 wert, int meldungUnten,
                             int meldungOben) {
    const auto grenzen = GrenzenMitVorzeichen(bereich);
    if (!grenzen) {
        // Two bounds that cannot be told apart ("- 2 - +3") are reported, not passed.
        const QStringView text = textzeilen::trimme(bereich);
        if (stelle(text.mid(1), u'-') < 0) return true;
        a.zahl(text, meldungUnten);
        return !a.fehler;
    }
    const qint64 unten = a.zahl(grenzen->unten, meldungUnten);
    const qint64 oben = a.zahl(grenzen->oben, meldungOben);
    return !(unten > wert || oben < wert);
}

} // namespace

std::optional<TBereichsgrenzen> GrenzenMitVorzeichen(QStringView bereich) {
    bereich = textzeilen::trimme(bereich);
    qsizetype i = bereich.startsWith(u'-') || bereich.startsWith(u'+') ? 1 : 0;
    const qsizetype ziffernAnfang = i;
    while (i < bereich.size() && ((bereich[i] >= u'0' && bereich[i] <= u'9') || bereich[i] == u','))
        ++i;
    if (i == ziffernAnfang) return std::nullopt;
    const QStringView unten = bereich.left(i);
    const qsizetype strich = stelle(bereich.mid(i), u'-');
    if (strich < 0) return std::nullopt;
    return TBereichsgrenzen{unten, textzeilen::trimme(bereich.mid(i + strich + 1))};
}

bool IstOffenOderUngemessen(QStringView messwert) {
    return enthaelt(messwert, u'?') || (messwert.size() == 1 && messwert[0] == u'0');
}

bool IstWertNormal(QStringView wert, QStringView referenzbereich, AuswertungsMelder* melder,
                   bool* auswertungsfehler) {
    Auswertung a(melder);
    auto ergebnis = [&](bool normal) {
        if (auswertungsfehler) *auswertungsfehler = a.fehler;
        return normal;
    };
    if (IstOffenOderUngemessen(wert)) return ergebnis(true);

    Bereichstext text(textzeilen::trimme(referenzbereich));
    if (const qsizetype bis = textzeilen::finde(text.sicht(), u"bis"); bis >= 0) text.ersetze(bis, 3, u'-');
    const QStringView bereich = text.sicht();

    // A range from a negative lower bound ("-2 - +3", "-10 - 10"), for a value without
    // minus sign.
    if (!enthaelt(wert, u'-') && bereich.startsWith(u'-')) {
        const qint64 v = a.zahl(wert, 1);
        return ergebnis(vergleicheMitVorzeichen(a, bereich, v, 2, 3));
    }
    // A negative value: against "a - b" with its signs; against "< b" or "> a" below;
    // any other range says nothing about it.
    std::optional<qint64> negativ;
    if (enthaelt(wert, u'-') && textzeilen::trimme(wert).size() > 1) {
        negativ = a.zahl(wert, 4);
        if (GrenzenMitVorzeichen(bereich) || (!enthaelt(bereich, u'<') && !enthaelt(bereich, u'>')))
            return ergebnis(vergleicheMitVorzeichen(a, bereich, *negativ, 5, 6));
    }
    // A titre against a titre range is never outside.
    if (enthaelt(wert, u':') &&
        (enthaelt(bereich, u':') || textzeilen::findeKlein(bereich, QLatin1StringView("titer")) >= 0))
        return ergebnis(true);
    // Qualitative ranges: only a "+" result is outside.
    if (textzeilen::findeKlein(bereich, QLatin1StringView("negativ")) >= 0 ||
        textzeilen::findeKlein(bereich, QLatin1StringView("neg.")) >= 0)
        return ergebnis(!textzeilen::trimme(wert).startsWith(u'+'));

    bool normal = true;
    if (enthaelt(wert, u'<') || enthaelt(wert, u'>') || wert.startsWith(u'-')) wert = wert.mid(1);
    const qint64 v = negativ ? *negativ : a.zahl(textzeilen::trimme(wert), 11);

    if (const qsizetype strich = stelle(text.sicht(), u'-'); strich >= 1) {
        const qint64 unten = a.zahl(text.sicht().left(strich), 12);
        text.entferneBis(strich);
        const qint64 oben = a.zahl(textzeilen::trimme(text.sicht()), 13);
        if (unten > v || oben < v) normal = false;
    }
    if (const qsizetype kleiner = stelle(text.sicht(), u'<'); kleiner >= 0) {
        text.entferne(kleiner, 1);
        if (const qsizetype gleich = stelle(text.sicht(), u'='); gleich >= 0) text.entferne(gleich, 1);
        if (const qsizetype titer = textzeilen::findeKlein(text.sicht(), QLatin1StringView("titer"));
            titer >= 0)
            text.entferne(titer, 5);
        if (const qsizetype doppelpunkt = stelle(text.sicht(), u':'); doppelpunkt >= 0)
            text.entferne(doppelpunkt, 1);
        if (a.zahl(textzeilen::trimme(text.sicht()), 14) < v) normal = false;
    }
    if (const qsizetype groesser = stelle(text.sicht(), u'>'); groesser >= 0) {
        text.entferne(groesser, 1);
        if (const qsizetype gleich = stelle(text.sicht(), u'='); gleich >= 0) text.entferne(gleich, 1);
        if (a.zahl(textzeilen::trimme(text.sicht()), 15) > v) normal = false;
    }
    return ergebnis(normal);
}
