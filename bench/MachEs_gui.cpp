// Loading a table file of 500 rows into the document view, marks included.
#include "app/Programm.h"
#include "app/TMainForm.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Einstellungen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Answers nothing: the benchmark's file raises no prompt.
class StilleDialoge : public TDialoge {
public:
    // Each override does nothing or returns an empty, false or zero answer, so no call during
    // loading waits for a user.
    void nachricht(const QString&) override {}
    void information(const QString&) override {}
    void warnung(const QString&) override {}
    void fehler(const QString&) override {}
    bool frage(const QString&) override { return false; }
    std::optional<QString> eingabe(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> dateiOeffnen(const QString&, const QString&, const QString&) override { return {}; }
    std::optional<QString> dateiSpeichern(const QString&, const QString&, const QString&, const QString&) override {
        return {};
    }
    std::optional<QColor> farbe(const QColor&) override { return {}; }
    int zeigeModal(QDialog&) override { return 0; }
    bool systemOeffnen(const QString&) override { return false; }
};

// The table file and the window are built before the loop, so only MachEs is timed.
void MachEs500Zeilen(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("Benutzer1_05_03_2017.tab");
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    // Header section, then a line holding one blank that ends it, all with CRLF line ends.
    datei.write("[Personendaten]\r\nBenutzerName=Benutzer1\r\n \r\n");
    for (int i = 0; i < 500; ++i) {
        // Every seventh row, starting at row 0, gets a leading asterisk in its test name.
        const QByteArray name = (i % 7 == 0 ? "*Test" : "Test") + QByteArray::number(i);
        // Values run from 50 to 149 with one decimal: row 3 gives 50 + 111 % 100 = 61 and decimal
        // 3, so "61,3".
        const QByteArray wert = QByteArray::number(50 + (i * 37) % 100) + "," + QByteArray::number(i % 10);
        datei.write(name + "  Wert=" + wert + "  Einheit=mg/dl  Ref.=  70 - 100\r\n");
    }
    // Closing flushes the bytes to disk before the program reads the file.
    datei.close();

    StilleDialoge dialoge;
    TEinstellungen einstellungen(ordner.filePath("einstellungen.conf"));
    // The settings live in the temporary folder, so each run starts without earlier settings.
    einstellungen.Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(ordner.path() + "/");
    einstellungen.Schreib_String_in_Registry("TabellenDateiName", pfad);
    TMainFormUmgebung umgebung;
    umgebung.dialoge = &dialoge;
    umgebung.einstellungen = &einstellungen;
    umgebung.arbeitsordner = ordner.path() + "/";
    // One window serves every iteration; each iteration loads the same path into it again.
    auto fenster = ErstelleFenster(umgebung);
    for (auto _ : state) {
        fenster->MainForm->MachEs(pfad);
        // Keeps the selected text as a used result, so the load is not optimised away.
        benchmark::DoNotOptimize(fenster->MainForm->AusgewaehlterText);
    }
}
BENCHMARK(MachEs500Zeilen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, so the window needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Removes the benchmark's own flags from argc and argv after Qt has seen them.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
