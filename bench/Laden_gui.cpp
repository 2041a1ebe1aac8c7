// Loading a table file into the document view, marks included: an everyday file of 500
// rows, a large one of 100,000 rows, a row about as long as the longest line the program
// opens (10,000 characters), and a file with a line beyond that, which is refused.
#include "app/Programm.h"
#include "app/TMainForm.h"
#include "platform/widgets/Dialoge.h"
#include "storage/Einstellungen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

namespace {

// Answers nothing: the benchmark's file raises no prompt.
class StilleDialoge : public TDialoge {
public:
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

// A table file of `zeilen` rows, the first one's test name `namenslaenge` characters long.
QString schreibeTabelle(const QTemporaryDir& ordner, int zeilen, int namenslaenge) {
    const QString pfad = ordner.filePath("Benutzer1_05_03_2017.tab");
    QFile datei(pfad);
    datei.open(QIODevice::WriteOnly);
    datei.write("[Personendaten]\r\nBenutzerName=Benutzer1\r\n \r\n");
    for (int i = 0; i < zeilen; ++i) {
        QByteArray name = (i % 7 == 0 ? "*Test" : "Test") + QByteArray::number(i);
        if (i == 0) name = QByteArray(namenslaenge, 'N');
        const QByteArray wert = QByteArray::number(50 + (i * 37) % 100) + "," + QByteArray::number(i % 10);
        datei.write(name + "  Wert=" + wert + "  Einheit=mg/dl  Ref.=  70 - 100\r\n");
    }
    return pfad;
}

void DokumentLaden(benchmark::State& state) {
    QTemporaryDir ordner;
    const QString pfad = schreibeTabelle(ordner, int(state.range(0)), int(state.range(1)));

    StilleDialoge dialoge;
    TEinstellungen einstellungen(ordner.filePath("einstellungen.conf"));
    einstellungen.Wenn_Noch_Nicht_Installiert_SchreibRegistryEintraege(ordner.path() + "/");
    einstellungen.Schreib_String_in_Registry("TabellenDateiName", pfad);
    TMainFormUmgebung umgebung;
    umgebung.dialoge = &dialoge;
    umgebung.einstellungen = &einstellungen;
    umgebung.arbeitsordner = ordner.path() + "/";
    auto fenster = ErstelleFenster(umgebung);
    fenster->MainForm->show();
    for (auto _ : state) {
        fenster->MainForm->LadeDokument(pfad);
        // Until the window has painted the view once more: a load that left its work to
        // the paint would freeze the window there.
        fenster->MainForm->anzeige->ansicht->viewport()->repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(fenster->MainForm->AusgewaehlterText);
    }
    state.counters["Zeilen"] = double(fenster->MainForm->anzeige->ansicht->document()->blockCount());
}
BENCHMARK(DokumentLaden)
    ->ArgNames({"zeilen", "namenslaenge"})
    ->Args({500, 5})
    ->Args({100000, 5})
    ->Args({2, 9950})
    ->Args({2, 100000})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
