// The file list of a user with many years of examinations: 10,000 table files in 40
// year folders, every file listed. Built at start, after Open, Delete and Save As.
#include "storage/Katalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Forty year folders of 250 files each make the 10,000 files that the check in Dateiliste_Alle
// expects.
constexpr int kJahre = 40;
constexpr int kDateienJeJahr = 250;

// Built once for all runs.
const QString& benutzerOrdner() {
    // Static, so the folder outlives every benchmark; its destructor removes the whole tree at
    // program exit.
    static QTemporaryDir dir;
    // The lambda runs only on the first call, so both benchmarks reuse one tree and its build time
    // is never measured.
    static const QString wurzel = [] {
        const QString pfad = dir.filePath(QStringLiteral("Veltaro-Anna/"));
        for (int j = 0; j < kJahre; ++j) {
            const int jahr = 1990 + j;
            const QString ordner = pfad + QString::number(jahr) + u'/';
            QDir().mkpath(ordner);
            for (int i = 0; i < kDateienJeJahr; ++i) {
                // Day cycles 1 to 28 and month advances every 28 files: i = 249 gives 26 and 9, so
                // the 250 names of a year stay distinct.
                const int tag = 1 + i % 28, monat = 1 + i / 28;
                QFile datei(ordner + QStringLiteral("Anna_%1_%2_%3.tab")
                                         .arg(tag, 2, 10, QChar(u'0'))
                                         .arg(monat, 2, 10, QChar(u'0'))
                                         .arg(jahr));
                // Opening for writing creates an empty file, which is enough for listing.
                datei.open(QIODevice::WriteOnly);
            }
        }
        return pfad;
    }();
    return wurzel;
}

void Dateiliste_Alle(benchmark::State& state) {
    const QString& wurzel = benutzerOrdner();
    for (auto _ : state) {
        const TDateiliste liste = GetFilesInDirectory(wurzel, kTabellenMaske, kFilterAlle);
        // A wrong count fails the run instead of timing a wrong list.
        if (liste.Eintraege.size() != kJahre * kDateienJeJahr) state.SkipWithError("falsche Anzahl");
        benchmark::DoNotOptimize(liste);
    }
}
BENCHMARK(Dateiliste_Alle)->Unit(benchmark::kMillisecond);

void Ordnerliste(benchmark::State& state) {
    const QString& wurzel = benutzerOrdner();
    for (auto _ : state) {
        const QStringList ordner = LiesDieOrdnerEin(wurzel, kTabellenMaske);
        // The list must hold one entry more than there are year folders.
        if (ordner.size() != kJahre + 1) state.SkipWithError("falsche Anzahl");
        benchmark::DoNotOptimize(ordner);
    }
}
BENCHMARK(Ordnerliste)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
