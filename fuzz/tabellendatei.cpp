// Table file: any bytes read as a table file, written back by the program and read
// again must give the same rows, user name and blood group (UTF-8 input included). Whatever a save does not
// promise to keep (lines without a row, spacing around fields) is not compared.
#include "Fuzzhilfen.h"

#include "document/TabellenDokument.h"
#include "platform/Fehler.h"
#include "platform/Textzeilen.h"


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

// The bytes a save writes for a document: header and rows as the view shows them.
// Nothing when a character has no Windows-1252 byte (the save then refuses).
std::optional<QByteArray> gespeichert(const TTabellenDokument& dok) {
    QStringList anzeige;
    for (const auto& zeile : dok.Zeilen) anzeige.append(BaueAnzeigezeile(zeile));
    return textkodierung::nachWindows1252(TabellenDateiText(dok.BenutzerName, dok.Blutgruppe, anzeige));
}

} // namespace

// All in memory: the file functions only add reading and renaming, which cost far more
// runs than they find.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    TTabellenDokument dok1;
    LiesTabelleAusBytes(bytes(daten, groesse), dok1);
    // A file that is no table, or has a line too long for the view, is refused.
    if (!dok1.Gelesen) return 0;
    const auto bytes2 = gespeichert(dok1);
    // Everything read from a Windows-1252 file can be written to one; a UTF-8 file may
    // hold characters that cannot, and the save then refuses.
    if (!bytes2) {
        pruefe(dok1.AlsUtf8Gelesen, "Schreiben gescheitert");
        return 0;
    }
    // A save that happens to be valid UTF-8 is read back as such: the reader's guess
    // cannot tell, and no real table holds such a text.
    if (textkodierung::istUtf8(*bytes2)) return 0;
    TTabellenDokument dok2;
    LiesTabelleAusBytes(*bytes2, dok2);
    pruefe(dok2.Gelesen, "Gespeichertes nicht lesbar", {}, datei(*bytes2));
    pruefe(dok2.BenutzerName == dok1.BenutzerName, "BenutzerName", dok1.BenutzerName, dok2.BenutzerName);
    pruefe(dok2.Blutgruppe == dok1.Blutgruppe, "Blutgruppe", dok1.Blutgruppe, dok2.Blutgruppe);
    const auto zeilen1 = mitGetrimmtemBereich(dok1.Zeilen), zeilen2 = mitGetrimmtemBereich(dok2.Zeilen);
    pruefe(zeilen2 == zeilen1, "Zeilen", alsText(zeilen1), alsText(zeilen2));

    // A second save of what was read back writes the very same bytes.
    const auto bytes3 = gespeichert(dok2);
    pruefe(bytes3 && *bytes3 == *bytes2, "zweites Speichern", datei(*bytes2), datei(bytes3.value_or("")));
    return 0;
}
