// Header of a table file: after a value is set, reading the key gives that value (at most
// 254 characters of it), and every other line stays as it was, in its order.
// Input: key, 0, value, 0, the file's bytes.
#include "Fuzzhilfen.h"

#include "document/TabellenDokument.h"
#include "platform/Fehler.h"
#include "platform/Textzeilen.h"

#include <QFile>
#include <QTemporaryDir>

using namespace fuzzhilfen;

namespace {

// The value as the reader gives it back: the writer encloses in quotes whatever the
// reader would otherwise trim or unquote, so it is the value itself, at most 254
// characters of it.
QString wieGelesen(const QString& wert) { return wert.left(254); }

// What the callers hand over: one line each (a byte 26 ends a line too).
bool einzeilig(const QString& t) {
    return !t.contains(u'\r') && !t.contains(u'\n') && !t.contains(QChar(26));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const auto f = felder(bytes(daten, groesse), 3);
    const QString schluessel = datei(f[0]), wert = datei(f[1]);
    const QStringList zeilen = textzeilen::tabellenZeilen(f[2]);

    // Reading alone must not fail on anything.
    (void)KopfWertAusZeilen(zeilen, schluessel);

    const QString schluesselGetrimmt = schluessel.trimmed();
    if (!einzeilig(schluessel) || !einzeilig(wert) || schluessel.contains(u'=') ||
        schluesselGetrimmt.isEmpty() ||
        schluesselGetrimmt.startsWith(u'[') || schluessel != schluesselGetrimmt)
        return 0;

    const QStringList neu = SetzeKopfWertInZeilen(zeilen, schluessel, wert);
    pruefe(KopfWertAusZeilen(neu, schluessel) == wieGelesen(wert), "gesetzter Wert", wieGelesen(wert),
           KopfWertAusZeilen(neu, schluessel));

    // The new list is the old one with the key's line replaced, or with the key line
    // added, or (no section) with the section line and the key line appended.
    auto istNeueZeile = [&](const QString& zeile) {
        return zeile.startsWith(schluessel + u'=') &&
               KopfWertAusZeilen({QStringLiteral("[Personendaten]"), zeile}, schluessel) == wieGelesen(wert);
    };
    bool passt = false;
    if (neu.size() == zeilen.size()) {
        qsizetype anders = 0;
        for (qsizetype i = 0; i < neu.size(); ++i)
            if (neu[i] != zeilen[i]) anders += istNeueZeile(neu[i]) ? 1 : 2;
        passt = anders <= 1;
    } else if (neu.size() == zeilen.size() + 1) {
        for (qsizetype k = 0; k < neu.size() && !passt; ++k) {
            if (!istNeueZeile(neu[k])) continue;
            QStringList ohne = neu;
            ohne.removeAt(k);
            passt = ohne == zeilen;
        }
    } else if (neu.size() == zeilen.size() + 2) {
        passt = neu.mid(0, zeilen.size()) == zeilen && istNeueZeile(neu.last());
    }
    pruefe(passt, "andere Zeilen verändert", zeilen.join(u'\n'), neu.join(u'\n'));

    // The same in the file: the value is found where the reader looks, and the file
    // holds every other line, a byte 26 and what follows it included. A file whose text
    // Windows-1252 cannot hold (UTF-8) is refused and stays as it was.
    QTemporaryDir& ordner = arbeitsordner();
    const QString pfad = ordner.filePath(QStringLiteral("Fuzz_05_03_2017.tab"));
    {
        QFile roh(pfad);
        if (!roh.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        roh.write(f[2]);
    }
    bool geschrieben = true;
    try {
        SchreibKopfWert(pfad, schluessel, wert);
    } catch (const VeltaroFehler&) {
        geschrieben = false;
    }
    QFile gelesen(pfad);
    if (!gelesen.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray inhalt = gelesen.readAll();
    if (!geschrieben) {
        pruefe(!textkodierung::nachWindows1252(neu.join(QStringLiteral("\r\n"))), "Schreiben gescheitert");
        pruefe(inhalt == f[2], "abgelehnte Datei verändert", datei(f[2]), datei(inhalt));
        return 0;
    }
    // Text that happens to be valid UTF-8 after the save is read back as such; no real
    // header holds such a text.
    if (textkodierung::istUtf8(inhalt)) return 0;
    pruefe(LiesKopfWert(pfad, schluessel) == wieGelesen(wert), "in der Datei", wieGelesen(wert),
           LiesKopfWert(pfad, schluessel));
    pruefe(textzeilen::tabellenZeilen(inhalt) == neu, "Zeilen der Datei", neu.join(u'\n'), datei(inhalt));
    return 0;
}
