// Header of a table file: after a value is set, reading the key gives that value (at most
// 254 characters of it), and every other line stays as it was, in its order.
// Input: key, 0, value, 0, the file's bytes.
#include "Fuzzhilfen.h"

#include "document/TabellenDokument.h"
#include "platform/Textzeilen.h"

#include <QFile>
#include <QTemporaryDir>

using namespace fuzzhilfen;

namespace {

// The value as the reader gives it back: the writer encloses in quotes whatever the
// reader would otherwise trim or unquote, so it is the value itself, at most 254
// characters of it.
QString wieGelesen(const QString& wert) { return wert.left(254); }

// What the callers hand over: one line each.
bool einzeilig(const QString& t) {
    return !t.contains(u'\r') && !t.contains(u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const auto f = felder(bytes(daten, groesse), 3);
    const QString schluessel = datei(f[0]), wert = datei(f[1]);
    const QStringList zeilen = textzeilen::textZeilen(f[2]);

    // Reading alone must not fail on anything.
    (void)KopfWertAusZeilen(zeilen, schluessel);

    const QString schluesselGetrimmt = schluessel.trimmed();
    if (!einzeilig(schluessel) || !einzeilig(wert) || schluessel.contains(u'=') ||
        schluessel.contains(u'\x1a') || wert.contains(u'\x1a') || schluesselGetrimmt.isEmpty() ||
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

    // The same in the file: the value is found where the reader looks, and what follows
    // a byte 26 stays as it was.
    QTemporaryDir& ordner = arbeitsordner();
    const QString pfad = ordner.filePath(QStringLiteral("Fuzz_05_03_2017.tab"));
    {
        QFile roh(pfad);
        if (!roh.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        roh.write(f[2]);
    }
    SchreibKopfWert(pfad, schluessel, wert);
    pruefe(LiesKopfWert(pfad, schluessel) == wieGelesen(wert), "in der Datei", wieGelesen(wert),
           LiesKopfWert(pfad, schluessel));
    QFile gelesen(pfad);
    if (!gelesen.open(QIODevice::ReadOnly)) std::abort();
    const QByteArray geschrieben = gelesen.readAll();
    const QByteArray rest = f[2].mid(textzeilen::bisDateiende(f[2]).size());
    pruefe(geschrieben.endsWith(rest), "Rest nach Byte 26", datei(rest), datei(geschrieben));
    return 0;
}
