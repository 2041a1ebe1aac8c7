// The lexicon lookup runs on every mouse move over the document view and the info view:
// the word under the pointer, then a scan of the whole lexicon. Measured with a lexicon
// of 20,000 lines, for the worst cases of the scan: a word that has no entry, and a
// word whose only entry is the first line (the scan runs from the end).
#include "document/Infotext.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kZeilen = 20000;

const QStringList& lexikon() {
    static const QStringList zeilen = [] {
        QStringList z;
        z.reserve(kZeilen);
        z << QStringLiteral("Albumin\tHäufigstes Bluteiweiß, in der Leber gebildet.");
        for (int i = 1; i < kZeilen; ++i)
            z << QStringLiteral(
                     "Begriff%1\tErklärung Nummer %1: ein Satz über Laborwerte,\tmit zweitem Teil.")
                     .arg(i);
        return z;
    }();
    return zeilen;
}

void Mausbewegung(benchmark::State& state, const QString& zeile, int spalte) {
    const QStringList& l = lexikon();
    for (auto _ : state) {
        const QString eintrag = Lexikoneintrag(l, WortAnSpalte(zeile, spalte));
        benchmark::DoNotOptimize(eintrag);
    }
}

void Lexikon_OhneTreffer(benchmark::State& state) {
    Mausbewegung(state, QStringLiteral("Thrombozyten\t=\t318\t/nl\tRef.=  150 - 400                     "),
                 4);
}
BENCHMARK(Lexikon_OhneTreffer)->Unit(benchmark::kMicrosecond);

void Lexikon_TrefferInErsterZeile(benchmark::State& state) {
    Mausbewegung(state, QStringLiteral("Das Albumin ist ein Eiweiß."), 6);
}
BENCHMARK(Lexikon_TrefferInErsterZeile)->Unit(benchmark::kMicrosecond);

void Lexikon_WortMitGleichemAnfangWieAlleZeilen(benchmark::State& state) {
    // Every line shares the first letters, so every comparison runs furthest.
    Mausbewegung(state, QStringLiteral("Begriff"), 3);
}
BENCHMARK(Lexikon_WortMitGleichemAnfangWieAlleZeilen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
