#include "document/Dezimalzahl.h"

#include <array>
#include <limits>

namespace dezimalzahl {

namespace {

bool istZiffer(QChar c) { return c >= u'0' && c <= u'9'; }

// digits * 10^exponent, rounded half-to-even, held at the ends of the 64-bit range.
qint64 runde(QString ziffern, qint64 exponent, bool negativ) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    while (ziffern.size() > 1 && ziffern[0] == u'0') ziffern.remove(0, 1);
    if (ziffern == u"0") return 0;

    QString ganz;
    bool aufrunden = false;
    if (exponent >= 0) {
        if (ziffern.size() + exponent > 19) return negativ ? -kMax : kMax;
        ganz = ziffern + QString(exponent, u'0');
    } else {
        const qint64 abschnitt = -exponent; // digits that go behind the point
        QString rest;
        if (abschnitt >= ziffern.size()) {
            ganz = QStringLiteral("0");
            rest = abschnitt == ziffern.size() ? ziffern : QString();
            // With more missing places than digits, the value is below 0.1: never rounds up.
        } else {
            ganz = ziffern.left(ziffern.size() - abschnitt);
            rest = ziffern.mid(ziffern.size() - abschnitt);
        }
        if (!rest.isEmpty()) {
            if (rest[0] > u'5') {
                aufrunden = true;
            } else if (rest[0] == u'5') {
                bool mehrAlsHalb = false;
                for (qsizetype i = 1; i < rest.size(); ++i)
                    if (rest[i] != u'0') mehrAlsHalb = true;
                const bool ungerade = (ganz.back().unicode() - u'0') % 2 == 1;
                aufrunden = mehrAlsHalb || ungerade;
            }
        }
        if (ganz.size() > 19) return negativ ? -kMax : kMax;
    }
    bool ok = false;
    qulonglong betrag = ganz.toULongLong(&ok);
    if (!ok || betrag > static_cast<qulonglong>(kMax)) return negativ ? -kMax : kMax;
    if (aufrunden && betrag < static_cast<qulonglong>(kMax)) ++betrag;
    return negativ ? -static_cast<qint64>(betrag) : static_cast<qint64>(betrag);
}

// The significant digits of a number: up to 18 of them in an integer (the usual case,
// no allocation), more as text.
struct Ziffern {
    quint64 wert = 0;
    int anzahl = 0;
    QString lang;

    void nimm(QChar c) {
        const int ziffer = c.unicode() - u'0';
        if (anzahl == 0 && ziffer == 0) return; // leading zeros carry nothing
        if (lang.isEmpty() && anzahl < 18) {
            wert = wert * 10 + ziffer;
        } else {
            if (lang.isEmpty()) lang = QString::number(wert);
            lang += c;
        }
        ++anzahl;
    }
};

// wert * 10^stellen, rounded half-to-even, for at most 18 digits.
qint64 rundeKurz(quint64 wert, qint64 stellen, bool negativ) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    // 10^0 .. 10^19, all within 64 bits.
    static constexpr auto kZehnHoch = [] {
        std::array<quint64, 20> z{};
        z[0] = 1;
        for (size_t i = 1; i < z.size(); ++i) z[i] = z[i - 1] * 10;
        return z;
    }();
    unsigned __int128 ergebnis = wert;
    if (stellen >= 0) {
        // wert is at least 1: beyond 10^19 the product exceeds the range in any case.
        if (stellen > 19) return negativ ? -kMax : kMax;
        ergebnis *= kZehnHoch[stellen];
        if (ergebnis > static_cast<unsigned __int128>(kMax)) return negativ ? -kMax : kMax;
    } else if (stellen < -19) {
        return 0; // below a tenth of the last place
    } else {
        const quint64 teiler = kZehnHoch[-stellen];
        const quint64 ganz = wert / teiler, rest = wert % teiler, halb = teiler / 2;
        ergebnis = ganz + ((rest > halb || (rest == halb && (ganz & 1))) ? 1 : 0);
    }
    const auto betrag = static_cast<qint64>(ergebnis);
    return negativ ? -betrag : betrag;
}

} // namespace

std::optional<qint64> skaliert(QStringView text) {
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ') ++i;
    bool negativ = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) negativ = text[i++] == u'-';

    Ziffern ziffern;
    qint64 nachkomma = 0;
    bool zahlGesehen = false;
    while (i < n && istZiffer(text[i])) ziffern.nimm(text[i++]), zahlGesehen = true;
    if (i < n && text[i] == u',') {
        ++i;
        zahlGesehen = true;
        while (i < n && istZiffer(text[i])) ziffern.nimm(text[i++]), ++nachkomma;
    }
    if (!zahlGesehen) return std::nullopt;

    qint64 exponent = 0;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool expNegativ = false;
        if (i < n && (text[i] == u'+' || text[i] == u'-')) expNegativ = text[i++] == u'-';
        if (i >= n || !istZiffer(text[i])) return std::nullopt;
        while (i < n && istZiffer(text[i])) {
            // Far beyond any value that matters; keep counting without overflow.
            if (exponent < 100000) exponent = exponent * 10 + (text[i].unicode() - u'0');
            ++i;
        }
        if (expNegativ) exponent = -exponent;
    }
    while (i < n && text[i] == u' ') ++i;
    if (i != n) return std::nullopt;
    if (ziffern.anzahl == 0) return 0; // a lone comma, or only zeros
    const qint64 stellen = exponent - nachkomma + 4;
    if (ziffern.lang.isEmpty()) return rundeKurz(ziffern.wert, stellen, negativ);
    return runde(ziffern.lang, stellen, negativ);
}

QString alsText(qint64 wert) {
    const bool negativ = wert < 0;
    // Work on the magnitude as unsigned so that the smallest value cannot overflow.
    const qulonglong betrag = negativ ? qulonglong(0) - static_cast<qulonglong>(wert) : qulonglong(wert);
    QString text = QString::number(betrag / kSkala);
    QString nachkomma = QStringLiteral("%1").arg(betrag % kSkala, 4, 10, QLatin1Char('0'));
    while (!nachkomma.isEmpty() && nachkomma.back() == u'0') nachkomma.chop(1);
    if (!nachkomma.isEmpty()) text += u',' + nachkomma;
    if (negativ && text != u"0") text.prepend(u'-');
    return text;
}

} // namespace dezimalzahl
