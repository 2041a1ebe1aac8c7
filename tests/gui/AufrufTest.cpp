// The program started with a file on the command line, as a launcher or a double click
// in the file manager starts it, and the program's icon on its windows.
#include "common/Testhilfen.h"
#include "dialogs/Dialogfenster.h"
#include "gui/Fensterumgebung.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

using testhilfen::schreib;

namespace {

const QByteArray kAnnaDatei = "[Personendaten]\r\nBenutzerName=Anna\r\n \r\n"
                              "Kalium  Wert=4,1  Einheit=mmol/l  Ref.=  3,5 - 5,1\r\n"
                              "Glucose  Wert=120  Einheit=mg/dl  Ref.=  70 - 100\r\n";

} // namespace

// The first start with Anna's file: it opens as if chosen with Datei|Öffnen, with the
// user, the per-user folder and the folder choice that Öffnen sets. A table file copied
// from Windows may end in ".TAB".
TEST(Aufruf, TabellendateiOeffnetWieDateiOeffnen) {
    for (const QString name : {"Anna_03_04_2018.tab", "Anna_03_04_2018.TAB"}) {
        SCOPED_TRACE(name.toStdString());
        Fensterumgebung u;
        u.kopiereProgrammdaten();
        schreib(u.pfad("Veltaro-Anna/2017/Anna_08_02_2017.tab"), kAnnaDatei);
        const QString datei = u.pfad("Veltaro-Anna/2018/" + name);
        schreib(datei, kAnnaDatei);
        u.aufgerufeneDatei = datei;
        TMainForm& form = u.starte();
        u.zeige();

        EXPECT_TRUE(u.dialoge.protokoll.isEmpty()) << u.dialoge.dialog().join("\n").toStdString();
        EXPECT_EQ(form.sitzung.dokument().Dateipfad, datei);
        EXPECT_EQ(form.titel->text(), u"Zaririzu: Anna vom 03.04.2018");
        EXPECT_TRUE(form.Anzeigezeilen().join("\n").contains("Kalium")) << form.Anzeigezeilen().join("\n").toStdString();
        EXPECT_EQ(u.dateiliste(), QStringList{"../2018/" + name});
        EXPECT_EQ(u.gespeichert("TabellenDateiName"), datei);
        EXPECT_EQ(u.gespeichert("BenutzerName"), u"Anna");
        EXPECT_EQ(u.gespeichert("GalerieVerzeichnisName"), u"Veltaro-Anna");
        EXPECT_EQ(u.gespeichert("Ordnerauswahl"), u"Nur die im Ordner ../2018/");
        EXPECT_EQ(u.beendet, 0);
    }
}

// A path that is no table file gets one clear message; then the program starts as usual
// with the example file, and the settings do not remember the path.
TEST(Aufruf, KeineTabellendateiWirdGemeldetUndDerStartGehtWeiter) {
    struct Fall {
        const char* relativ;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"Veltaro-Anna/2018/Anna_03_04_2018.tab", "\" existiert nicht!"},
        {"Lexikon.txt", "\" ist keine Tabellendatei (*.tab) und wird nicht geöffnet."},
        {"Ordner.tab", "\" ist keine Tabellendatei (*.tab) und wird nicht geöffnet."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.relativ);
        Fensterumgebung u;
        u.kopiereProgrammdaten();
        QDir().mkpath(u.pfad("Ordner.tab"));
        u.aufgerufeneDatei = u.pfad(fall.relativ);
        TMainForm& form = u.starte();
        u.zeige();

        EXPECT_EQ(u.dialoge.dialog(),
                  QStringList{"Nachricht|Veltaro|Die Datei \"" + u.pfad(fall.relativ) + fall.meldung + "|OK"});
        EXPECT_EQ(form.sitzung.dokument().Dateipfad, u.pfad("Veltaro-Beispiel/2017/Beispiel_08_02_2017.tab"));
        EXPECT_EQ(form.titel->text(), u"Zaririzu: Beispiel vom 08.02.2017");
        EXPECT_EQ(u.gespeichert("BenutzerName"), u"Beispiel");
        EXPECT_EQ(u.gespeichert("GalerieVerzeichnisName"), u"Veltaro-Beispiel");
        EXPECT_FALSE(u.gespeichert("TabellenDateiName").contains(fall.relativ));
        EXPECT_EQ(u.beendet, 0);
    }
}

// A file named relative to the folder the command was given in is that folder's file;
// options and a second file are refused for the terminal.
TEST(Aufruf, Befehlszeile) {
    const QString hier = QDir::currentPath();
    struct Fall {
        QStringList argumente;
        QString datei;
        bool version;
        QString fehler;
    };
    const Fall faelle[] = {
        {{}, "", false, ""},
        {{"Anna_03_04_2018.tab"}, hier + "/Anna_03_04_2018.tab", false, ""},
        {{"../x/./Anna_03_04_2018.tab"}, QDir::cleanPath(hier + "/../x/Anna_03_04_2018.tab"), false, ""},
        {{"/daten/Anna_03_04_2018.tab"}, "/daten/Anna_03_04_2018.tab", false, ""},
        {{"--version"}, "", true, ""},
        {{"--farbe"}, "", false, "Unbekannte Option: --farbe"},
        {{"a.tab", "b.tab"}, hier + "/a.tab", false, "Es kann nur eine Datei geöffnet werden."},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(' ').toStdString());
        const TAufruf aufruf = LiesAufruf(fall.argumente);
        EXPECT_EQ(aufruf.datei, fall.datei);
        EXPECT_EQ(aufruf.version, fall.version);
        EXPECT_EQ(aufruf.fehler, fall.fehler);
    }
}

// The windows carry the program's icon in every size a desktop asks for.
TEST(Aufruf, FensterTragenDasProgrammsymbol) {
    Fensterumgebung u;
    u.kopiereProgrammdaten();
    TMainForm& form = u.starte();
    const QList<QSize> groessen = form.windowIcon().availableSizes();
    for (const int g : {16, 24, 32, 48, 64, 128, 256}) EXPECT_TRUE(groessen.contains(QSize(g, g))) << g;
    EXPECT_FALSE(form.windowIcon().pixmap(48, 48).toImage().pixelColor(24, 30).alpha() == 0);
    // The About box shows the same drawing.
    EXPECT_EQ(u.fenster->AboutBox->programmsymbol->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              form.windowIcon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32));
}
