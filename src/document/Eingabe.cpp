/*
 * Checks and normalises the text of the entry fields as pure string functions: blood-cell values
 * against per-group limits, the value field, reference-range characters, the composed row, the
 * insert position, and the month and day fields. Decimal numbers go through dezimalzahl::skaliert,
 * and plain digit text goes through the local zahl helper. Nothing here keeps state between calls.
 */
#include "document/Eingabe.h"

#include "document/Dezimalzahl.h"
#include "platform/Textzeilen.h"

namespace eingabe {

namespace {

bool istZiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool nurZiffern(const QString& text) {
    if (text.isEmpty()) return false;
    for (QChar c : text)
        if (!istZiffer(c)) return false;
    return true;
}

// The number of a text of digits, or nothing for other text. Numbers beyond what any
// field can mean are held at a large value so they still compare as too large.
std::optional<int> zahl(const QString& text) {
    if (!nurZiffern(text)) return std::nullopt;
    qsizetype i = 0;
    // Leading zeros go but the last digit stays, so "0007" gives 7 and "000" gives 0; more than
    // nine digits could exceed an int.
    while (i + 1 < text.size() && text[i] == u'0')
        ++i;
    const QString ziffern = text.mid(i);
    if (ziffern.size() > 9) return 1000000000;
    return ziffern.toInt();
}

struct Blutzellgruppe {
    QStringList schluessel;
    // Scaled by 10 000 as in dezimalzahl, so 1 000 000 is the value 100 and 50 000 000 is 5000.
    qint64 groessterWert; // scaled
    QString meldung;
};

const Blutzellgruppe& gruppe(int i) {
    // Built once on first call; i must lie in 0..2.
    static const Blutzellgruppe gruppen[] = {
        {{QStringLiteral("erythrozyten"), QStringLiteral("ery"), QStringLiteral("rbc")},
         1000000,
         QStringLiteral("(1.) Falsche Eingabe beim Messwert: ")},
        {{QStringLiteral("leukozyten"), QStringLiteral("leuk"), QStringLiteral("wbc")},
         1000000,
         QStringLiteral("(2.) Falsche Eingabe beim Messwert: ")},
        {{QStringLiteral("thrombozyten"), QStringLiteral("thro"), QStringLiteral("plt")},
         50000000,
         QStringLiteral("(3.) Falsche Eingabe beim Messwert: ")},
    };
    return gruppen[i];
}

} // namespace

Wertpruefung PruefeMesswert(const QString& untersuchung, const QString& wert) {
    Wertpruefung ergebnis;
    qint64 skaliert = 0; // kept from group to group, as a failed parse leaves it
    const QString name = untersuchung.toLower();
    for (int g = 0; g < 3; ++g) {
        const Blutzellgruppe& gr = gruppe(g);
        bool trifft = false;
        // A plain substring test, so one name can fall into several groups, each checked in turn.
        for (const QString& s : gr.schluessel)
            trifft = trifft || name.contains(s);
        if (!trifft) continue;

        QString kopie = wert;
        if (const qsizetype i = kopie.indexOf(u':'); i >= 0) kopie.remove(i, 1);
        // Only the first ":" goes and only the first "." becomes ","; "12.5" under Leukozyten
        // gives 125 000 (within the limit), while "150" gives 1 500 000 and clears ok.
        if (const qsizetype i = kopie.indexOf(u'.'); i >= 0) kopie[i] = u',';
        if (const auto zahlwert = dezimalzahl::skaliert(kopie))
            skaliert = *zahlwert;
        else
            ergebnis.meldungen.append(gr.meldung + kopie);
        if (skaliert > gr.groessterWert) ergebnis.ok = false;
    }
    return ergebnis;
}

QString Einheitsfrage(const QString& untersuchung) {
    return QStringLiteral("Bei den ") + untersuchung +
           QStringLiteral(" braucht das Programm einheitliche Einheitsgrößen!") + QStringLiteral("\r\n") +
           QStringLiteral("Möchten Sie die Hilfe dazu ansehen?");
}

Messwertfeld NormalisiereMesswertfeld(const QString& eingabe) {
    // For example, " 4-2" trims to "4-2", whose "-" at index 1 resets the field to "0"; "-3.5"
    // becomes "-3,5".
    QString text = textzeilen::trimme(eingabe);
    // Only the first "-" is looked at: a sign stands first.
    if (text.indexOf(u'-') > 0 || text.isEmpty()) return {QStringLiteral("0"), true};
    if (const qsizetype punkt = text.indexOf(u'.'); punkt >= 0) text[punkt] = u',';
    // A second "." was not turned into "," and fails here, as does any letter.
    for (QChar c : text)
        if (!(istZiffer(c) || c == u'+' || c == u',' || c == u'-')) return {QStringLiteral("0"), true};
    return {text, false};
}

QString WertFuersEingabefeld(const QString& messwert) {
    QString wert = messwert;
    // Any "<" or ">" drops the first character, whichever it is: "< 5" gives "5"; "<?" gives "?"
    // and then "0".
    if (wert.contains(u'<') || wert.contains(u'>')) wert = textzeilen::trimme(wert.mid(1));
    if (wert == u"?") wert = QStringLiteral("0");
    return wert;
}

std::optional<qint64> FestwertAus(const QString& wert) {
    // For example, "12,5" gives 125 000; "1:64" gives nothing.
    if (wert == u"-" || wert == u"+" || wert.contains(u':')) return std::nullopt;
    return dezimalzahl::skaliert(wert);
}

bool IstErlaubtImReferenzbereich(QChar c) {
    const char16_t u = c.unicode();
    return u == u' ' || u == u'+' || u == u',' || u == u'-' || u == u'.' || (u >= u'0' && u <= u'9') ||
           u == u'<' || u == u'=' || u == u'>' || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}

Referenzpruefung PruefeReferenzText(const QString& text) {
    Referenzpruefung ergebnis{text, false};
    for (QChar& c : ergebnis.text) {
        if (IstErlaubtImReferenzbereich(c)) continue;
        c = u'?';
        ergebnis.ersetzt = true;
    }
    return ergebnis;
}

QString OhneErstesFragezeichen(const QString& text) {
    QString ergebnis = text;
    if (const qsizetype i = ergebnis.indexOf(u'?'); i >= 0) ergebnis.remove(i, 1);
    return ergebnis;
}

QString ZeileAusFeldern(const QString& untersuchung, const QString& wert, const QString& einheit,
                        const QString& referenzbereich) {
    auto einzeilig = [](QString feld) {
        for (QChar& c : feld)
            if (c.unicode() < 32) c = u' ';
        return feld;
    };
    return einzeilig(untersuchung) + QStringLiteral("\t=\t") + einzeilig(wert) + u'\t' + einzeilig(einheit) +
           QStringLiteral("\tRef.=  ") + einzeilig(referenzbereich);
}

QString EinfuegePrompt(int zeilenzahl, int ausgewaehlteZeile) {
    return QStringLiteral("0 = Anfang; ") + QString::number(zeilenzahl) + QStringLiteral(" = Ende; ") +
           QString::number(ausgewaehlteZeile) + QStringLiteral(" = ausgewählte Zeile");
}

Einfuegeposition PruefeEinfuegeposition(const QString& antwort, int zeilenzahl) {
    const QString text = textzeilen::trimme(antwort);
    // With 5 rows, "0" is the start, "5" the end and "6" too high; "-1" or an empty answer is no
    // number, as zahl accepts digits only.
    const auto position = zahl(text);
    if (!position)
        return {std::nullopt,
                QStringLiteral("Fehler in Eingabe!   ") + text + QStringLiteral("   Nur Zahlen erlaubt!")};
    if (*position > zeilenzahl)
        return {std::nullopt, QStringLiteral("Fehler in Eingabe!   ") + text +
                                  QStringLiteral("   Eingegebene Zahl ist zu hoch!")};
    return {position, {}};
}

QString NormalisiereMonat(const QString& eingabe) {
    QString text = eingabe;
    // The >12 test runs before the length test, so "123" gives "12" while "007" (value 7) gives
    // "01"; "5" gives "05".
    if (!text.isEmpty() && !nurZiffern(text)) text.clear(); // corrected like an emptied field
    if (const auto monat = zahl(text); monat && *monat > 12) text = QStringLiteral("12");
    if (text.isEmpty()) text = QStringLiteral("01");
    if (text.size() == 1) text.prepend(u'0');
    if (text.size() > 2) text = QStringLiteral("01");
    return text;
}

bool IstSchaltjahr(int jahr) {
    // A year divisible by 100 is a leap year only when it is also divisible by 400.
    return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
}

int TageImMonat(int monat, std::optional<int> jahr) {
    switch (monat) {
    case 2:
        return !jahr || IstSchaltjahr(*jahr) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        // Months outside 1..12 land here too; NormalisiereTag never passes one.
        return 31;
    }
}

QString NormalisiereTag(const QString& eingabe, bool datumGeladen, const QString& monatText,
                        const QString& jahrText) {
    QString tag = eingabe;
    // Three digits pass, so "031" stays as typed.
    if (tag.isEmpty() || tag.size() > 3 || !nurZiffern(tag)) tag = QStringLiteral("1");
    if (tag.size() == 1) tag.prepend(u'0');
    if (!datumGeladen) return tag;
    const auto monat = zahl(monatText);
    if (!monat || *monat < 1 || *monat > 12) return tag; // the month normaliser sets it right
    // An unreadable year gives no year, so February allows 29.
    const int tage = TageImMonat(*monat, zahl(textzeilen::trimme(jahrText)));
    // zahl cannot fail, since tag now holds only digits; "31" in month "04" becomes "30", and
    // every month has at least 28 days, so no leading zero is needed.
    if (*zahl(tag) > tage) tag = QString::number(tage);
    return tag;
}

} // namespace eingabe
