#include "common/Testhilfen.h"
#include "platform/Textkodierung.h"
#include "platform/Textzeilen.h"

#include <gtest/gtest.h>

namespace {

// A byte of 0x80..0x9F is looked for eight bytes at a time; wherever it stands in the
// file, it must read as its Windows character and its neighbours must stay as they are.
TEST(Textkodierung, Bytes80bis9FAnJederStelle) {
    const struct {
        char byte;
        char16_t zeichen;
    } faelle[] = {{'\x80', u'€'},    {'\x84', u'„'}, {'\x9F', u'Ÿ'},    {'\x81', u'\x81'},
                  {'\xA0', u'\xA0'}, {'\xE4', u'ä'}, {'\x7F', u'\x7F'}, {'\xFF', u'ÿ'}};
    for (const auto& fall : faelle) {
        for (int stelle = 0; stelle < 19; ++stelle) {
            QByteArray bytes(19, 'a');
            bytes[stelle] = fall.byte;
            QString erwartet(19, u'a');
            erwartet[stelle] = QChar(fall.zeichen);
            EXPECT_EQ(textkodierung::ausWindows1252(bytes), erwartet)
                << int(uchar(fall.byte)) << " an " << stelle;
        }
    }
    // Umlauts beside a Windows character in the same eight bytes.
    EXPECT_EQ(textkodierung::ausWindows1252("Gr\xF6\xDF"
                                            "e \x80 \xE4"),
              u"Größe € ä"_qs);
    EXPECT_EQ(textkodierung::ausWindows1252(QByteArray()), QString());
}

TEST(Textzeilen, FindeSchluessel) {
    const struct {
        const char16_t* text;
        const char16_t* muster;
        qsizetype ab, stelle;
    } faelle[] = {
        {u"Hb  Wert=14  Einheit=g/dl", u"Wert=", 0, 4},
        {u"WWert=1", u"Wert=", 0, 1},     // the first character occurs before the key
        {u"Wert", u"Wert=", 0, -1},       // the key runs past the end
        {u"a Wert=", u"Wert=", 0, 2},     // at the very end
        {u"Wert= Wert=", u"Wert=", 1, 6}, // from a later place on
        {u"Wert=", u"Wert=", 9, -1},      // a start beyond the end
        {u"", u"Ref.=", 0, -1},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(textzeilen::finde(QStringView(f.text), QStringView(f.muster), f.ab), f.stelle)
            << QString::fromUtf16(f.text).toStdString();
}

TEST(Textzeilen, FindeKleinLiestNurABisZAlsKlein) {
    EXPECT_EQ(textzeilen::findeKlein(u"1:80 TITER", QLatin1StringView("titer")), 5);
    EXPECT_EQ(textzeilen::findeKlein(u"Neg.", QLatin1StringView("neg.")), 0);
    EXPECT_EQ(textzeilen::findeKlein(u"NEGATI", QLatin1StringView("negativ")), -1);
    EXPECT_EQ(textzeilen::findeKlein(u"negatÏv", QLatin1StringView("negativ")), -1);
}

} // namespace
