/*
 * Runs IstWertNormal over a table of measured values and reference ranges. Each case checks both
 * the normal verdict and the exact numbered messages gathered by a SammelnderMelder. Ranges cover
 * from-to forms with "-" or "bis", one-sided limits, negative bounds, qualitative words and
 * titres, and the error flag passed in must end true exactly when a message was reported. The file
 * then checks dezimalzahl::skaliert, which turns comma-decimal text into an integer scaled by
 * 10000, and alsText, which writes such a number back.
 */
#include "common/Testhilfen.h"
#include "document/Dezimalzahl.h"
#include "document/Referenzbereich.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    const char* wert;
    const char* bereich;
    bool normal;
    // Expected messages in report order; empty means the call reports nothing and must leave the
    // error flag false.
    std::vector<const char*> meldungen;
};

// Lets gtest name a failing parameter by its value and range instead of printing raw bytes.
void PrintTo(const Fall& f, std::ostream* os) { *os << "'" << f.wert << "' gegen '" << f.bereich << "'"; }

class IstWertNormalTest : public ::testing::TestWithParam<Fall> {};

TEST_P(IstWertNormalTest, UrteilUndMeldungen) {
    const Fall& f = GetParam();
    SammelnderMelder melder;
    // Starts true so the test proves IstWertNormal itself clears the flag when it reports nothing.
    bool fehler = true;
    EXPECT_EQ(IstWertNormal(QString::fromUtf8(f.wert), QString::fromUtf8(f.bereich), &melder, &fehler), f.normal);
    QStringList erwartet;
    for (const char* m : f.meldungen) erwartet << QString::fromUtf8(m);
    EXPECT_EQ(melder.meldungen, erwartet);
    // The flag and the messages must agree: any message sets it, and no message clears it.
    EXPECT_EQ(fehler, !erwartet.isEmpty());
}

// Values are compared after scaling to four decimals, so 3,49999 rounds to 3,5 and lies in range
// while 3,4999 does not. One-sided limits include the limit itself, so both 5 against "< 5" and 60
// against "> 60" are normal. A value of 0 or ?, and a range that is not understood such as
// "murks", a lone "5" or "Bis" with a capital letter, are judged normal. Dots instead of commas
// produce numbered messages, and the verdict differs from case to case.
INSTANTIATE_TEST_SUITE_P(
    Bereichsformen, IstWertNormalTest,
    ::testing::Values(
        // from .. to, inclusive, compared on four decimals
        Fall{"3,5", "3,5 - 5,0", true, {}}, Fall{"5,0", "3,5-5,0", true, {}}, Fall{"5,01", "3,5 - 5,0", false, {}},
        Fall{"3,4", "3,5 - 5,0", false, {}}, Fall{"3,49999", "3,5 - 5,0", true, {}},
        Fall{"3,4999", "3,5 - 5,0", false, {}}, Fall{"4", "  3,5 - 5,0  ", true, {}},
        Fall{"5,01", "3,5 bis 5,0", false, {}}, Fall{"4", "3,5 bis 5,0", true, {}},
        Fall{"99", "3,5 Bis 5,0", true, {}},
        // upper and lower limits
        Fall{"5", "< 5", true, {}}, Fall{"5,00004", "<5", true, {}}, Fall{"5,0001", "< 5", false, {}},
        Fall{"5", "<= 5", true, {}}, Fall{"60", "> 60", true, {}}, Fall{"59,9999", ">= 60", false, {}},
        Fall{"<5", "< 10", true, {}}, Fall{">12", "< 10", false, {}},
        // negative lower bound with a "+" upper bound
        Fall{"1", "-2 - +3", true, {}}, Fall{"4", "-2 - +3", false, {}}, Fall{"4", "-2 bis +3", false, {}},
        Fall{"-3", "-2 - +3", false, {}}, Fall{"-1,5", "-10 - +10", true, {}}, Fall{"10", "-10 - +10", true, {}},
        Fall{"-10", "-10 - +10", true, {}}, Fall{"-10,5", "-10 - +10", false, {}}, Fall{"-2,5", "-2,5 - 3", true, {}},
        Fall{"-2,6", "-2,5 - 3", false, {}}, Fall{"7", "-5 - 5", false, {}}, Fall{"5", "-5 - 5", true, {}},
        Fall{"0,5", "-5 - -1", false, {}},
        // negative values
        Fall{"-3", "-5 - -1", true, {}}, Fall{"-6", "-5 - -1", false, {}}, Fall{"-7", "< 5", true, {}},
        Fall{"-7", "negativ", true, {}}, Fall{"-7", "", true, {}}, Fall{"-7", "> 1", false, {}},
        Fall{"-1", "0 - 5", false, {}}, Fall{"-1", "-1 bis 5", true, {}},
        // qualitative and titre
        Fall{"+", "negativ", false, {}}, Fall{"++", "Negativ", false, {}}, Fall{"-", "negativ", true, {}},
        Fall{"neg", "negativ", true, {}}, Fall{"positiv", "neg.", true, {}},
        Fall{"+", "neg", true, {"(11) Falsche Eingabe beim Messwert: +"}}, Fall{"1:80", "1:80", true, {}},
        Fall{"1:160", "< 1:80", true, {}}, Fall{"1:320", "titer 1:80", true, {}}, Fall{"150", "< 1:80", true, {}},
        Fall{"181", "< 1:80", false, {}}, Fall{"12", "titer 1:80", true, {}},
        // not judged
        Fall{"?", "3,5 - 5,0", true, {}}, Fall{"0", "3,5 - 5,0", true, {}}, Fall{"?", "murks", true, {}},
        Fall{"5", "5", true, {}}, Fall{"5", "", true, {}},
        // text that should be a number
        Fall{"positiv", "", true, {"(11) Falsche Eingabe beim Messwert: positiv"}},
        Fall{"positiv", "3,5 - 5,0", false, {"(11) Falsche Eingabe beim Messwert: positiv"}},
        Fall{"3.5", "3 - 4", false, {"(11) Falsche Eingabe beim Messwert: 3.5"}},
        Fall{"4", "3.5 - 5", true, {"(12) Falsche Eingabe im Referenzbereich: 3.5 "}},
        Fall{"4", "3 - 5.5", false, {"(13) Falsche Eingabe im Referenzbereich: 5.5"}},
        Fall{"4", "< 5.5", false, {"(14) Falsche Eingabe im Referenzbereich: 5.5"}},
        Fall{"4", "> x", true, {"(15) Falsche Eingabe im Referenzbereich: x"}},
        Fall{"x", "-2 - +3", true, {"(1) Falsche Eingabe beim Messwert: x"}},
        Fall{"1", "- 2 - +3", false, {"(2) Falsche Eingabe im Referenzbereich: - 2 - +3"}},
        Fall{"1", "-2 - +x", false, {"(3) Falsche Eingabe im Referenzbereich: +x"}},
        Fall{"-x", "-5 - -1", false, {"(4) Falsche Eingabe beim Messwert: -x"}},
        Fall{"-3", "-5 - -y", true, {"(6) Falsche Eingabe im Referenzbereich: -y"}}));

struct Zahlfall {
    const char* text;
    // Value times 10000; a half at the fifth decimal goes to the even neighbour, so 0,00005 gives
    // 0 and 0,00015 gives 2. Invalid text gives nullopt, and an overflow saturates at plus or
    // minus the largest qint64.
    std::optional<qint64> skaliert;
};

class DezimalzahlTest : public ::testing::TestWithParam<Zahlfall> {};

TEST_P(DezimalzahlTest, Syntax) {
    // Streaming the input text names the failing case, since the optional alone does not show
    // which text produced it.
    EXPECT_EQ(dezimalzahl::skaliert(QString::fromUtf8(GetParam().text)), GetParam().skaliert) << GetParam().text;
}

// Blanks around the number are allowed but a leading tab is not. A dot is not a decimal sign, and
// a lone comma counts as zero. An exponent needs digits: one too large saturates, and one too
// small gives 0.
INSTANTIATE_TEST_SUITE_P(
    Zahlen, DezimalzahlTest,
    ::testing::Values(Zahlfall{"14,2", 142000}, Zahlfall{" -5 ", -50000}, Zahlfall{"+3", 30000}, Zahlfall{",", 0},
                      Zahlfall{",5", 5000}, Zahlfall{"5,", 50000}, Zahlfall{"1E3", 10000000},
                      Zahlfall{"2,5e-2", 250}, Zahlfall{"1,23456E+1", 123456}, Zahlfall{"0,00005", 0},
                      Zahlfall{"0,00015", 2}, Zahlfall{"0,000051", 1}, Zahlfall{"-0,00005", 0},
                      Zahlfall{"3.5", std::nullopt}, Zahlfall{"", std::nullopt}, Zahlfall{"-", std::nullopt},
                      Zahlfall{"1 000", std::nullopt}, Zahlfall{"5a", std::nullopt}, Zahlfall{"1E", std::nullopt},
                      Zahlfall{"\t5", std::nullopt}, Zahlfall{"1E400", std::numeric_limits<qint64>::max()},
                      Zahlfall{"-1E400", -std::numeric_limits<qint64>::max()}, Zahlfall{"1E-99999999999", 0}));

// alsText writes the shortest form with a decimal comma and no trailing zeros: 125000 is 12,5 and
// -5 is -0,0005.
TEST(DezimalzahlText, KuerzesteFormMitKomma) {
    EXPECT_EQ(dezimalzahl::alsText(125000), u"12,5");
    EXPECT_EQ(dezimalzahl::alsText(100000), u"10");
    EXPECT_EQ(dezimalzahl::alsText(100), u"0,01");
    EXPECT_EQ(dezimalzahl::alsText(-50000), u"-5");
    EXPECT_EQ(dezimalzahl::alsText(0), u"0");
    EXPECT_EQ(dezimalzahl::alsText(-5), u"-0,0005");
}

} // namespace

namespace {

// Short numbers take a fast path, long ones (more than 18 significant digits) another:
// trailing zeros after the comma must not change the value.
TEST(DezimalzahlLang, GleichesErgebnisMitVielenStellen) {
    // The inputs include halves at the fifth decimal and a mantissa of 18 digits, where a wrong
    // rounding or a wrong switch between the two paths would show.
    const char* zahlen[] = {"12,345",  "0,00005", "0,00015", "-3,49995", "99999999999999,9999", "1E-3",
                            "7,77775", "-0,5E-4", "123456789012345678", "0,000049999"};
    for (const char* zahl : zahlen) {
        const QString kurz = QString::fromLatin1(zahl);
        QString lang = kurz;
        // The zeros go in front of an exponent, since zeros after it would change its value.
        const qsizetype e = lang.indexOf(u'E');
        // Twenty-five zeros push every input past 18 significant digits and onto the long path.
        const QString nullen = QString(25, u'0');
        if (e >= 0)
            lang.insert(e, lang.left(e).contains(u',') ? nullen : u',' + nullen);
        else
            lang += lang.contains(u',') ? nullen : u',' + nullen;
        // A comma is added only when the mantissa has none, e.g. 1E-3 becomes 1, then the zeros,
        // then E-3.
        EXPECT_EQ(dezimalzahl::skaliert(kurz), dezimalzahl::skaliert(lang)) << zahl << " / " << lang.toStdString();
    }
}

} // namespace
