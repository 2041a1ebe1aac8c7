// The catalogue behind the trend-chart button for a user with many examinations: 1,000
// table files of 60 rows, 30 of the tests at least once outside their range. Built on
// every press of the button, so it should cost little more than reading the files.
// The overview of all values reads the same files the same way and is measured beside it.
#include "chart/Verlaufskatalog.h"
#include "chart/Werteuebersicht.h"
#include "platform/Dateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

constexpr int kJahre = 10;
constexpr int kDateienJeJahr = 100;
constexpr int kZeilen = 60;
constexpr int kAuffaellige = 30;

struct Korpus {
    QString benutzerOrdner;
    QStringList dateiliste; // as the main window lists them
    QStringList dateien;    // the files the catalogue reads
};

// Built once for all runs.
const Korpus& korpus() {
    static QTemporaryDir dir;
    static const Korpus k = [] {
        Korpus k;
        k.benutzerOrdner = dir.filePath(QStringLiteral("Veltaro-Anna/"));
        int nummer = 0;
        for (int j = 0; j < kJahre; ++j) {
            const int jahr = 2000 + j;
            QDir().mkpath(k.benutzerOrdner + QString::number(jahr));
            for (int i = 0; i < kDateienJeJahr; ++i, ++nummer) {
                const QString name = QStringLiteral("Anna_%1_%2_%3.tab")
                                         .arg(1 + i % 28, 2, 10, QChar(u'0'))
                                         .arg(1 + i / 28, 2, 10, QChar(u'0'))
                                         .arg(jahr);
                QByteArray inhalt =
                    "[Personendaten]\r\nBenutzerName=Anna\r\nBlutgruppe=A Rh positiv\r\n \r\n";
                for (int z = 0; z < kZeilen; ++z) {
                    // Test z is outside its range in one file of every hundred, for the first 30 tests.
                    const bool ausserhalb = z < kAuffaellige && nummer % 100 == z;
                    inhalt +=
                        QStringLiteral("Untersuchung %1  Wert=%2  Einheit=mg/dl  Ref.=  10,5 - 20\r\n")
                            .arg(z, 2, 10, QChar(u'0'))
                            .arg(ausserhalb ? QStringLiteral("24,5") : QStringLiteral("15,%1").arg(z % 10))
                            .toLatin1();
                }
                QFile datei(k.benutzerOrdner + QString::number(jahr) + u'/' + name);
                datei.open(QIODevice::WriteOnly);
                datei.write(inhalt);
                k.dateiliste << QStringLiteral("../%1/").arg(jahr) + name;
            }
        }
        k.dateien = KatalogDateien(k.dateiliste, k.benutzerOrdner);
        return k;
    }();
    return k;
}

void Verlaufskatalog_Erstellen(benchmark::State& state) {
    const Korpus& k = korpus();
    for (auto _ : state) {
        const TVerlaufsKatalog katalog = ErstelleVerlaufskatalog(k.dateien, QStringLiteral("Anna"));
        if (katalog.AlleWerte.size() != kJahre * kDateienJeJahr * kZeilen ||
            katalog.AuffaelligeUntersuchungen.size() != kAuffaellige)
            state.SkipWithError("falscher Katalog");
        benchmark::DoNotOptimize(katalog);
    }
}
BENCHMARK(Verlaufskatalog_Erstellen)->Unit(benchmark::kMillisecond);

// What the button does as a whole: the files of the listed year folders, then the catalogue.
void Verlaufskatalog_MitDateisuche(benchmark::State& state) {
    const Korpus& k = korpus();
    for (auto _ : state) {
        const QStringList dateien = KatalogDateien(k.dateiliste, k.benutzerOrdner);
        const TVerlaufsKatalog katalog = ErstelleVerlaufskatalog(dateien, QStringLiteral("Anna"));
        benchmark::DoNotOptimize(katalog);
    }
}
BENCHMARK(Verlaufskatalog_MitDateisuche)->Unit(benchmark::kMillisecond);

// The overview of all values over the same files: at most 1.5 times the catalogue.
void Werteuebersicht_Erstellen(benchmark::State& state) {
    const Korpus& k = korpus();
    for (auto _ : state) {
        const TWerteuebersicht uebersicht = ErstelleWerteuebersicht(k.dateien, true);
        if (uebersicht.Spalten.size() != kJahre * kDateienJeJahr || int(uebersicht.Zeilen.size()) != kZeilen)
            state.SkipWithError("falsche Übersicht");
        benchmark::DoNotOptimize(uebersicht);
    }
}
BENCHMARK(Werteuebersicht_Erstellen)->Unit(benchmark::kMillisecond);

// Both in every iteration, taking turns at going first, so that both meet the same load
// of the machine; each result is freed before the other is built. The counter
// "Verhaeltnis" is the overview's time over the catalogue's.
void Werteuebersicht_GegenVerlaufskatalog(benchmark::State& state) {
    const Korpus& k = korpus();
    using Uhr = std::chrono::steady_clock;
    Uhr::duration katalogZeit{}, uebersichtZeit{};
    auto katalog = [&] {
        const auto anfang = Uhr::now();
        const TVerlaufsKatalog katalog = ErstelleVerlaufskatalog(k.dateien, QStringLiteral("Anna"));
        benchmark::DoNotOptimize(katalog);
        katalogZeit += Uhr::now() - anfang;
    };
    auto uebersicht = [&] {
        const auto anfang = Uhr::now();
        const TWerteuebersicht uebersicht = ErstelleWerteuebersicht(k.dateien, true);
        benchmark::DoNotOptimize(uebersicht);
        uebersichtZeit += Uhr::now() - anfang;
    };
    bool katalogZuerst = true;
    for (auto _ : state) {
        if (katalogZuerst) {
            katalog();
            uebersicht();
        } else {
            uebersicht();
            katalog();
        }
        katalogZuerst = !katalogZuerst;
    }
    state.counters["Verhaeltnis"] = double(uebersichtZeit.count()) / double(katalogZeit.count());
}
BENCHMARK(Werteuebersicht_GegenVerlaufskatalog)->Unit(benchmark::kMillisecond);

// The yardstick: only the bytes of the same files.
void Verlaufskatalog_NurLesen(benchmark::State& state) {
    const Korpus& k = korpus();
    for (auto _ : state) {
        qsizetype summe = 0;
        for (const QString& pfad : k.dateien)
            summe += dateien::lies(pfad)->size();
        benchmark::DoNotOptimize(summe);
    }
}
BENCHMARK(Verlaufskatalog_NurLesen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
