// Table file: any bytes read as a table file, written back by the program and read
// again must give the same rows, user name and blood group. Whatever a save does not
// promise to keep (lines without a row, spacing around fields) is not compared.
#include "Fuzzhilfen.h"

#include "document/TabellenDokument.h"
#include "platform/Fehler.h"
#include "platform/Textzeilen.h"

#include <QFile>
#include <QTemporaryDir>

using namespace fuzzhilfen;

namespace {

QString alsText(const TMesswertZeile& z) {
    return z.Untersuchung + u'|' + z.Messwert + u'|' + z.Einheit + u'|' + z.Referenzbereich;
}

QString alsText(const QList<TMesswertZeile>& zeilen) {
    QStringList teile;
    for (const auto& z : zeilen)
        teile << alsText(z);
    return teile.join(u'\n');
}

// The range as every consumer sees it: trimmed.
QList<TMesswertZeile> mitGetrimmtemBereich(QList<TMesswertZeile> zeilen) {
    for (auto& z : zeilen)
        z.Referenzbereich = textzeilen::trimme(z.Referenzbereich);
    return zeilen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    QTemporaryDir& ordner = arbeitsordner();
    const QString erste = ordner.filePath(QStringLiteral("Fuzz_05_03_2017.tab"));
    const QString zweite = ordner.filePath(QStringLiteral("Fuzz_06_03_2017.tab"));
    {
        QFile datei(erste);
        if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        datei.write(bytes(daten, groesse));
    }
    const TTabellenDokument dok1 = LiesTabellenDatei(erste, false);
    pruefe(dok1.Gelesen, "Datei nicht gelesen");
    try {
        SchreibTabellenDatei(dok1, zweite);
    } catch (const VeltaroFehler& f) {
        // Everything read from a Windows-1252 file can be written to one.
        verstoss("Schreiben gescheitert", {}, f.meldung());
    }
    const TTabellenDokument dok2 = LiesTabellenDatei(zweite, false);
    pruefe(dok2.BenutzerName == dok1.BenutzerName, "BenutzerName", dok1.BenutzerName, dok2.BenutzerName);
    pruefe(dok2.Blutgruppe == dok1.Blutgruppe, "Blutgruppe", dok1.Blutgruppe, dok2.Blutgruppe);
    const auto zeilen1 = mitGetrimmtemBereich(dok1.Zeilen), zeilen2 = mitGetrimmtemBereich(dok2.Zeilen);
    pruefe(zeilen2 == zeilen1, "Zeilen", alsText(zeilen1), alsText(zeilen2));

    // A second save of what was read back writes the very same bytes.
    const QString dritte = ordner.filePath(QStringLiteral("Fuzz_07_03_2017.tab"));
    SchreibTabellenDatei(dok2, dritte);
    QFile a(zweite), b(dritte);
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray bytesA = a.readAll(), bytesB = b.readAll();
    pruefe(bytesA == bytesB, "zweites Speichern", datei(bytesA), datei(bytesB));
    return 0;
}
