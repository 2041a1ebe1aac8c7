#include "document/Referenzbereich.h"

#include "document/Dezimalzahl.h"
#include "platform/Textzeilen.h"

namespace {

class Auswertung {
public:
    Auswertung(AuswertungsMelder* melder) : melder_(melder) {}

    // Parses a number; on failure reports message `nummer` with the text and gives 0.
    qint64 zahl(const QString& text, int nummer) {
        if (auto wert = dezimalzahl::skaliert(text)) return *wert;
        fehler = true;
        const QString art = (nummer == 1 || nummer == 4 || nummer == 11)
                                ? QStringLiteral("beim Messwert: ")
                                : QStringLiteral("im Referenzbereich: ");
        if (melder_) melder_->meldung(QStringLiteral("(%1) Falsche Eingabe %2").arg(nummer).arg(art) + text);
        return 0;
    }

    bool fehler = false;

private:
    AuswertungsMelder* melder_;
};

bool istZiffer1bis9(const QString& text, qsizetype index) {
    return index < text.size() && text[index] >= u'1' && text[index] <= u'9';
}

// Everything up to and including the first "-" goes.
QString nachErstemStrich(const QString& text) { return text.mid(text.indexOf(u'-') + 1); }

// Cases A and B share their steps: a negative lower bound of one digit, then the upper
// bound after the next "-". Gives false when the value lies outside.
bool vergleicheMitNegativerUntergrenze(Auswertung& a, QString bereich, qint64 wert, int meldungUnten,
                                       int meldungOben) {
    QString untenText;
    if (bereich.startsWith(u'-') && istZiffer1bis9(bereich, 1)) {
        untenText = bereich.left(2);
        bereich.remove(0, 2);
    }
    if (!bereich.contains(u'-')) return true;
    const qint64 unten = a.zahl(untenText, meldungUnten);
    const qint64 oben = a.zahl(textzeilen::trimme(nachErstemStrich(bereich)), meldungOben);
    return !(unten > wert || oben < wert);
}

} // namespace

bool IstWertNormal(const QString& messwertEingabe, const QString& referenzbereich, AuswertungsMelder* melder,
                   bool* auswertungsfehler) {
    Auswertung a(melder);
    auto ergebnis = [&](bool normal) {
        if (auswertungsfehler) *auswertungsfehler = a.fehler;
        return normal;
    };
    QString wert = messwertEingabe;
    if (wert.contains(u'?')) return ergebnis(true);
    if (wert == u"0") return ergebnis(true);

    QString bereich = textzeilen::trimme(referenzbereich);
    if (const qsizetype bis = bereich.indexOf(QStringLiteral("bis")); bis >= 0) bereich.replace(bis, 3, QStringLiteral("-"));

    // A range from a negative bound to a "+" bound, for a value without minus sign.
    if (!wert.contains(u'-') && bereich.startsWith(u'-') && bereich.contains(u'+')) {
        const qint64 v = a.zahl(wert, 1);
        return ergebnis(vergleicheMitNegativerUntergrenze(a, bereich, v, 2, 3));
    }
    // A negative value.
    if (wert.contains(u'-') && textzeilen::trimme(wert).size() > 1) {
        const qint64 v = a.zahl(wert, 4);
        return ergebnis(vergleicheMitNegativerUntergrenze(a, bereich, v, 5, 6));
    }
    const QString bereichKlein = bereich.toLower();
    // A titre against a titre range is never outside.
    if ((bereichKlein.contains(QStringLiteral("titer")) || bereich.contains(u':')) && wert.contains(u':'))
        return ergebnis(true);
    // Qualitative ranges: only a "+" result is outside.
    if (bereichKlein.contains(QStringLiteral("negativ")) || bereichKlein.contains(QStringLiteral("neg.")))
        return ergebnis(!textzeilen::trimme(wert).startsWith(u'+'));

    bool normal = true;
    if (wert.contains(u'<') || wert.contains(u'>') || wert.startsWith(u'-')) wert.remove(0, 1);
    wert = textzeilen::trimme(wert);
    const qint64 v = a.zahl(wert, 11);

    if (const qsizetype strich = bereich.indexOf(u'-'); strich >= 1) {
        const qint64 unten = a.zahl(bereich.left(strich), 12);
        bereich = bereich.mid(strich + 1);
        const qint64 oben = a.zahl(textzeilen::trimme(bereich), 13);
        if (unten > v || oben < v) normal = false;
    }
    if (const qsizetype kleiner = bereich.indexOf(u'<'); kleiner >= 0) {
        bereich.remove(kleiner, 1);
        if (const qsizetype gleich = bereich.indexOf(u'='); gleich >= 0) bereich.remove(gleich, 1);
        if (const qsizetype titer = bereich.toLower().indexOf(QStringLiteral("titer")); titer >= 0)
            bereich.remove(titer, 5);
        if (const qsizetype doppelpunkt = bereich.indexOf(u':'); doppelpunkt >= 0) bereich.remove(doppelpunkt, 1);
        if (a.zahl(textzeilen::trimme(bereich), 14) < v) normal = false;
    }
    if (const qsizetype groesser = bereich.indexOf(u'>'); groesser >= 0) {
        bereich.remove(groesser, 1);
        if (const qsizetype gleich = bereich.indexOf(u'='); gleich >= 0) bereich.remove(gleich, 1);
        if (a.zahl(textzeilen::trimme(bereich), 15) > v) normal = false;
    }
    return ergebnis(normal);
}
