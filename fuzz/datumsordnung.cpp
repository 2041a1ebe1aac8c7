// Date order of the file list: the order of file entries must be a strict weak order
// (never before itself, never both ways, transitive, and here total on distinct texts),
// so that sorting is well defined. Input: file entries, one per line.
#include "Fuzzhilfen.h"

#include "storage/Katalog.h"

#include <vector>

using namespace fuzzhilfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    QStringList eintraege = datei(bytes(daten, groesse)).split(u'\n');
    if (eintraege.size() > 12) eintraege = eintraege.mid(0, 12);
    std::vector<TDatumsschluessel> s;
    for (const QString& e : eintraege)
        s.push_back(DatumsschluesselVon(e));

    // Every pair is compared once; transitivity is then checked on the table, so the
    // run costs n*n comparisons, not n*n*n.
    const size_t n = s.size();
    std::vector<std::vector<char>> vor(n, std::vector<char>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t j = 0; j < n; ++j) vor[i][j] = KommtVor(s[i], s[j]);
    for (size_t i = 0; i < n; ++i) {
        pruefe(!vor[i][i], "vor sich selbst", s[i].text);
        for (size_t j = 0; j < n; ++j) {
            const bool ij = vor[i][j], ji = vor[j][i];
            pruefe(!(ij && ji), "beide Richtungen", s[i].text, s[j].text);
            if (s[i].text != s[j].text) pruefe(ij || ji, "ungeordnet", s[i].text, s[j].text);
            pruefe(DatumsVergleich(s[i].text, s[j].text) == ij, "DatumsVergleich anders", s[i].text,
                   s[j].text);
            if (!ij) continue;
            for (size_t k = 0; k < n; ++k)
                if (vor[j][k]) pruefe(vor[i][k], "nicht transitiv", s[i].text, s[k].text);
        }
    }
    QStringList sortiert = eintraege;
    SortiereNachDatum(sortiert);
    QStringList a = sortiert, b = eintraege;
    a.sort();
    b.sort();
    pruefe(a == b, "Sortieren verliert Einträge", eintraege.join(u'\n'), sortiert.join(u'\n'));
    for (qsizetype i = 1; i < sortiert.size(); ++i)
        pruefe(!DatumsVergleich(sortiert[i], sortiert[i - 1]), "nicht sortiert", sortiert[i - 1],
               sortiert[i]);
    return 0;
}
