// The data folders and what the program decides when it starts, without a window.
#include "storage/Start.h"
#include "common/Testhilfen.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

TEST(Datenordner, OrdnerJeFall) {
    struct Fall {
        const char* wie;
        QString arbeitsordner, datenwurzel, benutzer, html;
        QString benutzerordner, jahresordner, htmlordner;
    };
    // The per-user folder is the data root plus the name and "/", with a "/" added to a root
    // lacking one. The year folder has no trailing "/". An empty chart-folder name gives "Veltaro
    // im Browser" under the data root. Without a per-user folder, the year folder is the bare
    // year.
    const Fall faelle[] = {
        {"im Programmordner", "/prog/", "/prog/", "Veltaro-Anna", "Veltaro im Browser", "/prog/Veltaro-Anna/",
         "/prog/Veltaro-Anna/2017", "/prog/Veltaro im Browser/"},
        // The data lives in the data root, wherever the program was started from.
        {"von anderswo gestartet", "/usb/Veltaro/", "/home/anna/Veltaro/", "Veltaro-Anna", "Diagramme",
         "/home/anna/Veltaro/Veltaro-Anna/", "/home/anna/Veltaro/Veltaro-Anna/2017", "/home/anna/Veltaro/Diagramme/"},
        {"Datenwurzel ohne Trenner", "/prog/", "/daten", "Veltaro-Anna", "", "/daten/Veltaro-Anna/",
         "/daten/Veltaro-Anna/2017", "/daten/Veltaro im Browser/"},
        {"noch kein Benutzerordner", "/prog/", "/prog/", "", "", "", "2017", "/prog/Veltaro im Browser/"},
    };
    for (const Fall& f : faelle) {
        TDatenordner ordner(f.arbeitsordner, f.datenwurzel);
        // A name is set only when the case gives one, so the last case checks the unset state.
        if (!f.benutzer.isEmpty()) EXPECT_TRUE(ordner.setzeBenutzerordner(f.benutzer)) << f.wie;
        // An empty chart-folder name is accepted and means the default.
        EXPECT_TRUE(ordner.setzeHtmlordner(f.html)) << f.wie;
        EXPECT_EQ(ordner.benutzerordner(), f.benutzerordner) << f.wie;
        EXPECT_EQ(ordner.jahresordner("2017"), f.jahresordner) << f.wie;
        EXPECT_EQ(ordner.htmlordner(), f.htmlordner) << f.wie;
        // Setting folders leaves the working folder as constructed.
        EXPECT_EQ(ordner.arbeitsordner(), f.arbeitsordner) << f.wie;
    }
}

TEST(Datenordner, NamenAusserhalbDerDatenwurzelAendernNichts) {
    TDatenordner ordner("/prog/", "/daten/");
    ASSERT_TRUE(ordner.setzeBenutzerordner("Veltaro-Anna"));
    ASSERT_TRUE(ordner.setzeHtmlordner("Diagramme"));
    // Parent references, absolute paths, nested names, backslash paths and the empty name are each
    // refused, and the folder set before stays.
    for (const char* name : {"../../tmp/x", "..", "/tmp/x", "Veltaro-Anna/2017", "a\\..\\..\\x", ""}) {
        EXPECT_FALSE(ordner.setzeBenutzerordner(name)) << name;
        EXPECT_EQ(ordner.benutzerordner(), "/daten/Veltaro-Anna/") << name;
    }
    // A refused chart folder name gives the default folder, never the refused one.
    EXPECT_FALSE(ordner.setzeHtmlordner("../x"));
    EXPECT_EQ(ordner.htmlordner(), "/daten/Veltaro im Browser/");
    // The name keeps its trailing "/" and carries no data-root prefix.
    EXPECT_EQ(ordner.htmlordnerName(), "Veltaro im Browser/");
}

TEST(Datenordner, ArbeitenImDatenordner) {
    TDatenordner ordner("/usb/Veltaro/", "/home/anna/Veltaro/");
    // Before the switch, relative paths resolve against the folder the program started in.
    EXPECT_EQ(ordner.absoluterPfad("Veltaro-Beispiel/2017/B.tab"), "/usb/Veltaro/Veltaro-Beispiel/2017/B.tab");
    ordner.arbeiteImDatenordner();
    // After the switch the working folder is the data root, so the same relative text points
    // there.
    EXPECT_EQ(ordner.arbeitsordner(), "/home/anna/Veltaro/");
    EXPECT_EQ(ordner.absoluterPfad("Veltaro-Beispiel/2017/B.tab"), "/home/anna/Veltaro/Veltaro-Beispiel/2017/B.tab");
    // Absolute paths pass through unchanged, and an empty text stays empty.
    EXPECT_EQ(ordner.absoluterPfad("/x/B.tab"), "/x/B.tab");
    EXPECT_EQ(ordner.absoluterPfad(""), "");
}

// Settings of a user who has worked with the program in /prog/; the disk holds `dateien`
// and `ordner`.
struct Fall {
    const char* wie;
    // Stored settings; the loop fills in istDatei and istOrdner for each case.
    TStarteingaben eingaben;
    // Paths that the fake checks report as existing files and folders.
    QStringList dateien, ordner;
    // Expected messages, in the order EntscheideStart returns them.
    QStringList meldungen;
    // Stored table path reported as missing, in the form it was stored (relative stays relative),
    // or none.
    std::optional<QString> fehlendeDatei;
    bool woanders = false;
    QString benutzerordner;
    bool htmlordnerAnlegen = false;
};

// Baseline where install location, data location and working folder are all /prog/.
TStarteingaben annasEinstellungen() {
    TStarteingaben e;
    e.arbeitsordner = "/prog/";
    e.installOrt = "/prog/";
    e.datenSpeicherOrt = "/prog/";
    e.benutzerName = "Anna";
    e.galerieVerzeichnisName = "Veltaro-Anna";
    e.htmlVerzeichnisName = "Veltaro im Browser";
    e.tabellenDateiName = "/prog/Veltaro-Anna/2017/Anna_08_02_2017.tab";
    return e;
}

// Copy of the baseline with one change applied, so each case shows only what differs.
template <typename Aenderung>
TStarteingaben annaMit(Aenderung aenderung) {
    TStarteingaben e = annasEinstellungen();
    aenderung(e);
    return e;
}

const QString kAnnasDatei = "/prog/Veltaro-Anna/2017/Anna_08_02_2017.tab";
// Relative, so it is looked for under the working folder.
const QString kBeispiel = "Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab";

TEST(Start, Entscheidungen) {
    const QString anderswoHinweis = "Wenn Sie hier in diesem Ordner zukünftig Ihre Daten anlegen möchten,\ndann "
                                    "betätigen Sie den Menüpunkt \"Optionen|Registry-Eintrag löschen\"";
    // A working folder that differs from installOrt, ignoring case, sets woandersGestartet and
    // adds two messages. htmlordnerAnlegen is true in exactly the cases whose chart folder is not
    // reported as existing.
    const Fall faelle[] = {
        {"gewohnter Start", annasEinstellungen(), {kAnnasDatei}, {"/prog/Veltaro im Browser/"}, {}, {}, false,
         "/prog/Veltaro-Anna/"},
        {"erster Start mit Beispieldaten",
         annaMit([](TStarteingaben& e) {
             e.installOrt.clear();
             e.benutzerName = "Beispiel";
             e.galerieVerzeichnisName = "Veltaro-Beispiel";
             // The relative example table exists under /prog/, so nothing is reported missing.
             e.tabellenDateiName = kBeispiel;
         }),
         {"/prog/" + kBeispiel}, {}, {}, {}, false, "/prog/Veltaro-Beispiel/", true},
        {"erster Start ohne Beispieldatei",
         annaMit([](TStarteingaben& e) {
             e.installOrt.clear();
             // The relative example is missing under /prog/, so it is reported as stored.
             e.tabellenDateiName = kBeispiel;
         }),
         {}, {"/prog/Veltaro im Browser/"}, {}, kBeispiel, false, "/prog/Veltaro-Anna/"},
        {"letzte Datei fehlt", annasEinstellungen(), {}, {"/prog/Veltaro im Browser/"}, {}, kAnnasDatei, false,
         "/prog/Veltaro-Anna/"},
        // Only a relative example text is looked for in the working folder; an absolute one
        // from a moved program folder counts as gone.
        {"Beispieldatei an einem alten Ort",
         annaMit([](TStarteingaben& e) { e.tabellenDateiName = "/alt/" + kBeispiel; }), {"/prog/" + kBeispiel},
         {"/prog/Veltaro im Browser/"}, {}, "/alt/" + kBeispiel, false, "/prog/Veltaro-Anna/"},
        {"aus einem anderen Ordner gestartet",
         annaMit([](TStarteingaben& e) { e.arbeitsordner = "/usb/Veltaro"; }), {kAnnasDatei},
         {"/prog/Veltaro im Browser/"},
         {"Programm \"Veltaro\" haben Sie schon mal an einem anderen Speicherort benutzt:\n\"/prog/\"\n\n"
          "Ihre Daten finden Sie weiterhin im Ordner:\n\"/prog/Veltaro-Anna\"",
          anderswoHinweis},
         {}, true, "/prog/Veltaro-Anna/"},
        {"Groß- und Kleinschreibung des Installationsorts zählen nicht",
         annaMit([](TStarteingaben& e) { e.arbeitsordner = "/Prog/"; e.installOrt = "/prog/"; }), {kAnnasDatei},
         {"/prog/Veltaro im Browser/"}, {}, {}, false, "/prog/Veltaro-Anna/"},
        {"anderswo gestartet mit ungültigem Namen",
         annaMit([](TStarteingaben& e) {
             // The working folder differs and the stored user name is refused. Its message comes
             // first, and the folder shown in the start-elsewhere message is built without that
             // name. The per-user folder still comes from galerieVerzeichnisName.
             e.arbeitsordner = "/usb/";
             e.benutzerName = "../x";
         }),
         {kAnnasDatei}, {"/prog/Veltaro im Browser/"},
         {"Der Benutzername \"../x\" enthält ungültige Zeichen.\r\nDer in den Einstellungen gespeicherte Name "
          "wird nicht verwendet; bitte geben Sie Ihren Namen neu ein.",
          "Programm \"Veltaro\" haben Sie schon mal an einem anderen Speicherort benutzt:\n\"/prog/\"\n\n"
          "Ihre Daten finden Sie weiterhin im Ordner:\n\"/prog/Veltaro-\"",
          anderswoHinweis},
         {}, true, "/prog/Veltaro-Anna/"},
        {"Ordner außerhalb der Datenwurzel",
         annaMit([](TStarteingaben& e) {
             // Both names leave the data root: each is refused with its own message, no per-user
             // folder is set, and the default chart folder must be created.
             e.galerieVerzeichnisName = "../../x";
             e.htmlVerzeichnisName = "../y";
         }),
         {kAnnasDatei}, {},
         {"Der Ordnername \"../../x\" ist kein Ordner im Datenordner \"/prog/\"; er wird nicht verwendet und es "
          "wird dort nichts geschrieben.",
          "Der Ordnername \"../y\" ist kein Ordner im Datenordner \"/prog/\"; er wird nicht verwendet und es wird "
          "dort nichts geschrieben."},
         {}, false, "", true},
        // Settings that cannot be stored: the data stays in the program folder.
        {"Einstellungen nicht speicherbar",
         annaMit([](TStarteingaben& e) {
             // Empty settings apart from the working folder give no messages and no per-user
             // folder, yet the data root is still /prog/.
             e = TStarteingaben{};
             e.arbeitsordner = "/prog/";
         }),
         {}, {}, {}, {}, false, "", true},
    };
    for (const Fall& f : faelle) {
        TStarteingaben e = f.eingaben;
        const QSet<QString> dateien(f.dateien.begin(), f.dateien.end());
        const QSet<QString> ordner(f.ordner.begin(), f.ordner.end());
        // The lambdas capture the sets by reference, which holds because EntscheideStart is called
        // within the same iteration.
        e.istDatei = [&](const QString& pfad) { return dateien.contains(pfad); };
        e.istOrdner = [&](const QString& pfad) { return ordner.contains(pfad); };
        const TStartentscheidung s = EntscheideStart(e);
        EXPECT_EQ(s.meldungen, f.meldungen) << f.wie;
        EXPECT_EQ(s.fehlendeDatei, f.fehlendeDatei) << f.wie;
        EXPECT_EQ(s.woandersGestartet, f.woanders) << f.wie;
        EXPECT_EQ(s.ordner.benutzerordner(), f.benutzerordner) << f.wie;
        EXPECT_EQ(s.htmlordnerAnlegen, f.htmlordnerAnlegen) << f.wie;
        EXPECT_EQ(s.ordner.datenwurzel(), "/prog/") << f.wie;
        // No case asks for a new table file name.
        EXPECT_EQ(s.neuerTabellenDateiName, std::nullopt) << f.wie;
    }
}

TEST(Start, DateiDesErstenZeichnens) {
    TDatenordner ordner("/prog/", "/daten/");
    const QSet<QString> dateien{"/daten/Veltaro-Anna/2017/A.tab", "/prog/Veltaro-Beispiel/2017/B.tab"};
    const auto istDatei = [&](const QString& pfad) { return dateien.contains(pfad); };
    // Absolute texts come back unchanged, even when the file is missing. A relative text becomes
    // the path under the data root or the working folder, whichever istDatei reports as holding
    // it.
    const std::pair<QString, QString> faelle[] = {
        {"/daten/Veltaro-Anna/2017/A.tab", "/daten/Veltaro-Anna/2017/A.tab"},
        {"/daten/Veltaro-Anna/2017/fehlt.tab", "/daten/Veltaro-Anna/2017/fehlt.tab"},
        {"Veltaro-Anna/2017/A.tab", "/daten/Veltaro-Anna/2017/A.tab"},
        {"Veltaro-Beispiel/2017/B.tab", "/prog/Veltaro-Beispiel/2017/B.tab"},
        {"/anderswo/C.tab", "/anderswo/C.tab"},
    };
    for (const auto& [gespeichert, erwartet] : faelle)
        EXPECT_EQ(LetzteDateiPfad(ordner, gespeichert, istDatei), erwartet) << gespeichert.toStdString();
}

} // namespace
