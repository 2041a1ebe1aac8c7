#include "document/Vorlage.h"
#include "common/Testhilfen.h"

#include "document/TabellenDokument.h"
#include "platform/Textkodierung.h"
#include "platform/Textzeilen.h"

#include <QDirIterator>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kKalium = QStringLiteral("Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1");

TEST(Vorlage, NurZeilenMitAllenDreiSchluesselnSindGeeignet) {
    struct Fall {
        QString zeile;
        bool geeignet;
    };
    const Fall faelle[] = {
        {kKalium, true},
        {"x  Ref.=  1 - 2  Einheit=mg  Wert=3", true}, // anywhere in the line, in any order
        {"--- Elektrolyte ---", false},
        {"", false},
        {"Kalium  Wert=4,1  Einheit=mmol/l", false},
        {"Kalium  Wert=4,1  Ref.=  3,5 - 5,1", false},
        {"KaliumWert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1", false}, // the blank belongs to the key
        {"Kalium  Wert=4,1  Einheit=mmol/l  Ref.=", true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(DatensatzOK(f.zeile), f.geeignet) << f.zeile.toStdString();
}

TEST(Vorlage, ZeileWirdZurAnzeigezeileMitBereichWieGeschrieben) {
    EXPECT_EQ(AnzeigezeileAusVorlage(kKalium),
              "Kalium\t=\t4,1\tmmol/l\tRef.=  3,5 - 5,1" + QString(21, u' '));
    EXPECT_EQ(AnzeigezeileAusVorlage("  Natrium Wert= 140 Einheit= mmol/l Ref.= 135 - 145 "),
              "Natrium\t=\t140\tmmol/l\tRef.= 135 - 145 " + QString(21, u' '));
    // A line without a row stays as it is.
    EXPECT_EQ(AnzeigezeileAusVorlage("--- Elektrolyte ---"), u"--- Elektrolyte ---");
}

TEST(Vorlage, ZeilenKommenAbDerPositionHintereinanderInDieAnsicht) {
    const QStringList ansicht{"A\t=\t1\tx\tRef.=1 - 2", "B\t=\t1\tx\tRef.=1 - 2"};
    const QStringList vorlage{"--- Elektrolyte ---", kKalium};
    const QString kalium = QStringLiteral("Kalium\t=\t4,1\tmmol/l\tRef.=  3,5 - 5,1");
    struct Fall {
        int position;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {0, {"--- Elektrolyte ---", kalium, ansicht[0], ansicht[1]}},
        {1, {ansicht[0], "--- Elektrolyte ---", kalium, ansicht[1]}},
        {2, {ansicht[0], ansicht[1], "--- Elektrolyte ---", kalium}},
        {7, {ansicht[0], ansicht[1], "--- Elektrolyte ---", kalium}},
        {-1, {"--- Elektrolyte ---", kalium, ansicht[0], ansicht[1]}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FuegeVorlagenzeilenEin(ansicht, f.position, vorlage), f.erwartet) << f.position;

    // Only the last inserted line loses its trailing blanks.
    EXPECT_EQ(FuegeVorlagenzeilenEin({}, 0, {kKalium, kKalium}),
              (QStringList{kalium + QString(21, u' '), kalium}));
    EXPECT_EQ(FuegeVorlagenzeilenEin(ansicht, 0, {}), ansicht);
}

// The test names of the rows in the shipped files below `ordner` ("*.tab" and "*.txt").
QStringList untersuchungenIn(const QString& ordner) {
    QStringList namen;
    QDirIterator it(ordner, {"*.tab", "*.txt"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString text = textkodierung::ausWindows1252(testhilfen::lies(it.next()));
        for (const QString& zeile : text.split(QStringLiteral("\r\n")))
            if (IstZeilenzeile(zeile)) namen << textzeilen::trimme(ZeileAusDateizeile(zeile).Untersuchung);
    }
    return namen;
}

// A test with an info text is marked with "*" in the example data; the shipped templates
// write it the same way, so that rows made from them look and chart alike.
TEST(Vorlage, MitgelieferteVorlagenTragenDieInfomarkeWieDieBeispieldaten) {
    QSet<QString> markiert;
    for (const QString& name : untersuchungenIn(VELTARO_QUELLORDNER "/data/Veltaro-Beispiel"))
        if (name.startsWith(u'*')) markiert.insert(name.mid(1));
    ASSERT_FALSE(markiert.isEmpty());
    const QStringList vorlagen = untersuchungenIn(VELTARO_QUELLORDNER "/data/Vorlagen");
    ASSERT_FALSE(vorlagen.isEmpty());
    for (const QString& name : vorlagen)
        EXPECT_FALSE(markiert.contains(name)) << name.toStdString() << " ohne \"*\"";
    for (const QString& name : markiert)
        EXPECT_TRUE(vorlagen.contains(u'*' + name)) << name.toStdString();
}

} // namespace
