/*
 * Checks the catalogue functions against real files in a temporary folder. LiesDieOrdnerEin builds
 * the folder list, and GetFilesInDirectory and the DateilisteFuer… functions turn a folder choice
 * into entries of the form "../relative/path". OrdnerfilterAusAuswahl and DateilisteFuerOrdnerwahl
 * turn a click into the filter string that gets stored. Several tests feed that filter back into
 * DateilisteFuerOrdnerauswahl and expect the same entries, so the stored form must round-trip.
 * Entries are ordered by the day, month and year at the end of the file name, and
 * PfadVonDateiEintrag maps an entry back to its file.
 */
#include "storage/Katalog.h"
#include "common/Testhilfen.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Prefix of every single-folder entry: the tests append "/", the folder path relative to the
// per-user folder and a closing "/", so a lone "/" stands for the per-user folder itself.
const QString kNur = QStringLiteral("Nur die im Ordner ..");

// A per-user data folder built in the test: empty files at the given relative paths.
class Katalog : public ::testing::Test {
protected:
    // Per-user folder path with a trailing "/", which the tests pass on and append file names to;
    // the temporary directory goes away with the fixture.
    QString wurzel(const QString& name = QStringLiteral("Veltaro-Beispiel")) const {
        return dir.filePath(name) + QStringLiteral("/");
    }
    // Every file gets the same small content, so the cases differ only in names and folders.
    void lege(const QStringList& dateien, const QString& name = QStringLiteral("Veltaro-Beispiel")) const {
        for (const QString& datei : dateien)
            testhilfen::schreib(wurzel(name) + datei, "[Personendaten]\r\n");
    }
    QTemporaryDir dir;
};

TEST_F(Katalog, OrdnerlisteNenntJedenOrdnerMitTabellenEinmal) {
    struct Fall {
        const char* wie;
        QStringList dateien;
        QStringList erwartet;
    };
    // Each expected list starts with kAlleDateienEintrag and then names each folder holding a
    // matching file once, in text order (2016 before 2017 although 2017 files come first). Folders
    // with only other files are left out, such as Archiv, or 2018 whose only table-named entry is
    // a folder. Their subfolders with tables are still listed, and .TAB matches too.
    const Fall faelle[] = {
        {"zwei Jahre, viele Dateien",
         {"2017/Beispiel_15_01_2017.tab", "2017/Beispiel_08_02_2017.tab", "2016/Beispiel_10_05_2016.tab",
          "2016/Beispiel_01_12_2016.tab", "2016/Beispiel_02_12_2016.tab", "2016/notiz.txt"},
         {kAlleDateienEintrag, kNur + "/2016/", kNur + "/2017/"}},
        {"Ordner ohne Tabellen, aber mit Unterordner",
         {"Archiv/notiz.txt", "Archiv/2015/Beispiel_01_01_2015.tab"},
         {kAlleDateienEintrag, kNur + "/Archiv/2015/"}},
        {"Dateien im Benutzerordner selbst", {"Beispiel_03_03_2015.tab"}, {kAlleDateienEintrag, kNur + "/"}},
        {"Endung in Grossbuchstaben, Unterordner alt",
         {"2017/BEISPIEL_01_03_2017.TAB", "2017/alt/Beispiel_01_01_2017.tab", "2018/Ordner.tab/x.txt"},
         {kAlleDateienEintrag, kNur + "/2017/", kNur + "/2017/alt/"}},
        {"kein Benutzerordner", {}, {kAlleDateienEintrag}},
    };
    for (const Fall& fall : faelle) {
        // A fresh temporary directory per case keeps one case's files out of the next; in the last
        // case nothing is written, so the per-user folder never exists.
        QTemporaryDir eigen;
        const QString w = eigen.filePath("Veltaro-Beispiel");
        for (const QString& datei : fall.dateien)
            testhilfen::schreib(w + "/" + datei, "x");
        EXPECT_EQ(LiesDieOrdnerEin(w, kTabellenMaske), fall.erwartet) << fall.wie;
    }
    // An empty path gives the same single entry as a missing folder.
    EXPECT_EQ(LiesDieOrdnerEin("", kTabellenMaske), QStringList{kAlleDateienEintrag});
}

TEST_F(Katalog, DateilisteNachUntersuchungsdatum) {
    // Dates 10.05.2016, 15.01.2017, 20.01.2017 and 08.02.2017 give the expected order, mixing the
    // two folders; the .txt file is not listed.
    lege({"2017/Beispiel_08_02_2017.tab", "2017/Beispiel_15_01_2017.tab", "2016/Beispiel_10_05_2016.tab",
          // filed under the wrong year: listed by its date, not with its folder
          "2016/Beispiel_20_01_2017.tab", "2016/Bemerkung.txt"});
    const TDateiliste liste = GetFilesInDirectory(wurzel(), kTabellenMaske, kFilterAlle);
    EXPECT_EQ(liste.Eintraege,
              (QStringList{"../2016/Beispiel_10_05_2016.tab", "../2017/Beispiel_15_01_2017.tab",
                           "../2016/Beispiel_20_01_2017.tab", "../2017/Beispiel_08_02_2017.tab"}));
    // True because the folder is named Veltaro-Beispiel; see BeispielmodusNachDemBenutzerordner.
    EXPECT_EQ(liste.Beispielmodus, true);
}

TEST_F(Katalog, OrdnerauswahlWaehltDieOrdner) {
    lege({"Beispiel_03_03_2015.tab", "2016/Beispiel_10_05_2016.tab", "2017/Beispiel_15_01_2017.tab",
          "2017/alt/Beispiel_02_01_2017.tab", "2017/Beispiel_08_02_2017.TAB"});
    const QString alle = "../Beispiel_03_03_2015.tab", j2016 = "../2016/Beispiel_10_05_2016.tab",
                  alt = "../2017/alt/Beispiel_02_01_2017.tab", jan = "../2017/Beispiel_15_01_2017.tab",
                  feb = "../2017/Beispiel_08_02_2017.TAB";
    struct Fall {
        QString ordnerauswahl;
        QStringList erwartet;
    };
    // A folder entry includes tables in its subfolders (2017 also gives alt), while the per-user
    // folder's own entry gives only its direct files. A "#"-joined filter gives the union in date
    // order and ignores text after the last "#". Empty, unknown or nonexistent folder selections
    // give no entries.
    const Fall faelle[] = {
        {"Alle", {alle, j2016, alt, jan, feb}},
        {kAlleDateienEintrag, {alle, j2016, alt, jan, feb}},
        {kNur + "/2017/", {alt, jan, feb}},
        {kNur + "/2016/", {j2016}},
        {kNur + "/2017/alt/", {alt, jan, feb}},
        // the per-user folder's own entry: the files lying directly in it
        {kNur + "/", {alle}},
        {"# ../2017/# ../2016/", {j2016, alt, jan, feb}},
        {"# ../2016/#", {j2016}},
        {"# ../2016/#x", {j2016}},
        {"#", {}},
        {"", {}},
        {"Nur", {}},
        {kNur + "/2019/", {}},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(DateilisteFuerOrdnerauswahl(wurzel(), kTabellenMaske, fall.ordnerauswahl).Eintraege,
                  fall.erwartet)
            << fall.ordnerauswahl.toStdString();
}

TEST_F(Katalog, MehrereOrdnerAusgewaehltGebenBeideOrdner) {
    lege({"2016/Beispiel_10_05_2016.tab", "2017/Beispiel_15_01_2017.tab", "2018/Beispiel_01_01_2018.tab"});
    // Four entries: the all-files entry, then 2016, 2017 and 2018.
    const QStringList ordner = LiesDieOrdnerEin(wurzel(), kTabellenMaske);
    ASSERT_EQ(ordner.size(), 4);
    const QStringList auswahl{ordner[1], ordner[2]}; // 2016 and 2017, in list order

    const QString filter = OrdnerfilterAusAuswahl(auswahl);
    // The chosen folders appear in reverse list order, each as "# ../folder/"; a single choice
    // gives the kNur form instead, as the last check shows.
    EXPECT_EQ(filter, "# ../2017/# ../2016/");
    const QStringList beide{"../2016/Beispiel_10_05_2016.tab", "../2017/Beispiel_15_01_2017.tab"};
    // Both files come in date order, whatever order the filter names their folders.
    EXPECT_EQ(DateilisteFuerAuswahl(wurzel(), kTabellenMaske, auswahl).Eintraege, beide);
    // What the click stored gives the same list at the next start, Delete or Save As.
    EXPECT_EQ(DateilisteFuerOrdnerauswahl(wurzel(), kTabellenMaske, filter).Eintraege, beide);

    EXPECT_EQ(OrdnerfilterAusAuswahl({ordner[2]}), kNur + "/2017/");
}

// A click in the folder list: what it lists and the filter the next start finds stored.
TEST_F(Katalog, KlickInDieOrdnerliste) {
    lege({"2016/Beispiel_10_05_2016.tab", "2017/Beispiel_15_01_2017.tab", "2017/Beispiel_08_02_2017.tab"});
    const QStringList ordner = LiesDieOrdnerEin(wurzel(), kTabellenMaske);
    ASSERT_EQ(ordner.size(), 3); // all, 2016, 2017
    const QString j2016 = "../2016/Beispiel_10_05_2016.tab", jan = "../2017/Beispiel_15_01_2017.tab",
                  feb = "../2017/Beispiel_08_02_2017.tab";
    struct Fall {
        const char* wie;
        QStringList ausgewaehlt;
        // The list's current entry, if any; with nothing selected and no current entry, every file
        // is listed.
        std::optional<QString> aktuell;
        QStringList erwartet;
        // Filter string that DateilisteFuerOrdnerwahl returns for storing.
        QString filter;
    };
    // One folder gives the kNur form, two give the "#" form, and both the all-files entry and an
    // empty choice give kAlleDateienEintrag.
    const Fall faelle[] = {
        {"zwei Ordner", {ordner[1], ordner[2]}, ordner[2], {j2016, jan, feb}, "# ../2017/# ../2016/"},
        {"ein Ordner mit zwei Dateien", {ordner[2]}, ordner[2], {jan, feb}, kNur + "/2017/"},
        {"ein Ordner mit einer Datei", {ordner[1]}, ordner[1], {j2016}, kNur + "/2016/"},
        {"nichts gewaehlt, kein aktueller Eintrag", {}, std::nullopt, {j2016, jan, feb}, kAlleDateienEintrag},
        {"alle Dateien", {ordner[0]}, ordner[0], {j2016, jan, feb}, kAlleDateienEintrag},
    };
    for (const Fall& fall : faelle) {
        const TOrdnerwahl wahl = DateilisteFuerOrdnerwahl(wurzel(), kTabellenMaske, fall.ausgewaehlt, fall.aktuell);
        EXPECT_EQ(wahl.liste.Eintraege, fall.erwartet) << fall.wie;
        EXPECT_EQ(wahl.filter, fall.filter) << fall.wie;
        // Beispielmodus follows the folder name, not the choice.
        EXPECT_EQ(wahl.liste.Beispielmodus, true) << fall.wie;
        // The stored filter lists the same files again.
        EXPECT_EQ(DateilisteFuerOrdnerauswahl(wurzel(), kTabellenMaske, wahl.filter).Eintraege, fall.erwartet)
            << fall.wie;
    }
}

TEST_F(Katalog, WeitereFilterKommenZurBisherigenListe) {
    lege({"2016/Beispiel_10_05_2016.tab", "2017/Beispiel_15_01_2017.tab", "2017/beispiel_15_01_2017.tab"});
    const TDateiliste j2017 = GetFilesInDirectory(wurzel(), kTabellenMaske, kNur + "/2017/");
    // The fourth argument is the list built so far: the 2016 file is merged in by date and lands
    // first, not at the end.
    const TDateiliste beide = GetFilesInDirectory(wurzel(), kTabellenMaske, kNur + "/2016/", j2017.Eintraege);
    // Two files whose names differ only in case are two files on this system: both listed.
    EXPECT_EQ(beide.Eintraege,
              (QStringList{"../2016/Beispiel_10_05_2016.tab", "../2017/Beispiel_15_01_2017.tab",
                           "../2017/beispiel_15_01_2017.tab"}));
    // Listing a folder again lists its files once.
    EXPECT_EQ(GetFilesInDirectory(wurzel(), kTabellenMaske, kNur + "/2017/", beide.Eintraege).Eintraege,
              beide.Eintraege);
}

TEST_F(Katalog, BeispielmodusNachDemBenutzerordner) {
    lege({"2017/Anna_01_02_2017.tab"}, "Veltaro-Anna");
    // Other per-user folder names give false, and an empty path gives no value at all.
    EXPECT_EQ(GetFilesInDirectory(wurzel("Veltaro-Anna"), kTabellenMaske, "Alle").Beispielmodus, false);
    EXPECT_EQ(GetFilesInDirectory(wurzel("Veltaro-Beispiel"), kTabellenMaske, "Alle").Beispielmodus, true);
    EXPECT_EQ(GetFilesInDirectory("", kTabellenMaske, "Alle").Beispielmodus, std::nullopt);
}

TEST(Datumsordnung, UngewoehnlicheNamenBekommenEinenFestenPlatz) {
    // Only the date at the end of the file name counts, so "_" in a folder or user name does not
    // shift it. 31_02_2017 is no real date and the xx/yy name has none, so both go to the undated
    // end.
    const QStringList erwartet{
        "../alte_Daten/Beispiel_01_01_2016.tab", // "_" in a folder name
        "../2017/Anna_Maria_05_01_2017.tab",     // "_" in the user name
        "../2017/alt/Beispiel_08_02_2017.tab",   // same date: text order
        "../2017/Beispiel_08_02_2017.tab",
        // no date: after all dated entries, in text order
        "../2017/Anna_xx_yy_zzzz.tab",
        "../2017/Beispiel_31_02_2017.tab",
        "../ohneStrich.tab",
        "../x_.tab",
    };
    QStringList eintraege = erwartet;
    // next_permutation walks through every ordering only when it starts from the sorted one, so
    // all 8! = 40320 input orders are tried and each must give erwartet.
    std::sort(eintraege.begin(), eintraege.end());
    do {
        QStringList sortiert = eintraege;
        SortiereNachDatum(sortiert);
        // ASSERT stops at the first bad order instead of reporting thousands.
        ASSERT_EQ(sortiert, erwartet) << eintraege.join(" ").toStdString();
    } while (std::next_permutation(eintraege.begin(), eintraege.end()));

    // The comparison alone is a strict order over the same entries.
    for (const QString& a : erwartet) {
        EXPECT_FALSE(DatumsVergleich(a, a));
        // Over all 64 pairs the result must match the positions in erwartet.
        for (const QString& b : erwartet)
            EXPECT_EQ(DatumsVergleich(a, b), erwartet.indexOf(a) < erwartet.indexOf(b)) << a.toStdString();
    }
}

TEST(OrdnerBeimOeffnen, FilterUndBenutzerordnerAusDemPfad) {
    struct Fall {
        QString pfad;
        QString ordnerauswahl, benutzerordner;
    };
    // The selection names the folder directly below the per-user folder, even for a file in
    // 2017/alt or when "2017" also occurs higher up. The per-user folder comes back as a bare
    // name, and a bare file name gives "Alle" with no name.
    const Fall faelle[] = {
        {"/home/anna/Veltaro/Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab", kNur + "/2017/",
         "Veltaro-Beispiel"},
        // the year's text also occurs further up the path
        {"/daten/2017/Veltaro-Anna/2017/Anna_01_02_2017.tab", kNur + "/2017/", "Veltaro-Anna"},
        {"/daten/Veltaro-Anna/2017/alt/Anna_01_02_2017.tab", kNur + "/2017/", "Veltaro-Anna"},
        // directly in the per-user folder: every folder
        {"/daten/Veltaro-Anna/Anna_01_02_2017.tab", "Alle", "Veltaro-Anna"},
        {"Anna_01_02_2017.tab", "Alle", ""},
    };
    for (const Fall& fall : faelle) {
        const TOrdnerVonDatei ordner = OrdnerVonGewaehlterDatei(fall.pfad);
        EXPECT_EQ(ordner.Ordnerauswahl, fall.ordnerauswahl) << fall.pfad.toStdString();
        EXPECT_EQ(ordner.BenutzerOrdnerName, fall.benutzerordner) << fall.pfad.toStdString();
    }
}

TEST_F(Katalog, JederEintragFuehrtZuSeinerDatei) {
    lege({"Beispiel_03_03_2015.tab", "2017/Beispiel_15_01_2017.tab", "2017/alt/Beispiel_02_01_2017.tab"});
    const QStringList eintraege = GetFilesInDirectory(wurzel(), kTabellenMaske, "Alle").Eintraege;
    // One entry each from the per-user folder itself, 2017 and 2017/alt.
    ASSERT_EQ(eintraege.size(), 3);
    for (const QString& eintrag : eintraege) {
        EXPECT_TRUE(QFileInfo::exists(PfadVonDateiEintrag(wurzel(), eintrag))) << eintrag.toStdString();
        // Dropping the trailing "/" from the per-user folder must not change the resolved path.
        QString ohneTrenner = wurzel();
        ohneTrenner.chop(1);
        EXPECT_EQ(PfadVonDateiEintrag(ohneTrenner, eintrag), PfadVonDateiEintrag(wurzel(), eintrag));
    }
    // The leading "../" stands for the per-user folder itself, not its parent.
    EXPECT_EQ(PfadVonDateiEintrag("/d/Veltaro-Anna/", "../2017/Anna_01_02_2017.tab"),
              "/d/Veltaro-Anna/2017/Anna_01_02_2017.tab");
}

} // namespace
