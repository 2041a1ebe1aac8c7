// Overall templates: any template line gives a display line; inserting template lines
// into a view keeps every former line in its order and adds exactly the new ones.
// Input: 4 bytes position, then view lines, 0, template bytes.
#include "Fuzzhilfen.h"

#include "document/TabellenDokument.h"
#include "document/Vorlage.h"
#include "platform/Textzeilen.h"

#include <cstring>

using namespace fuzzhilfen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    int32_t position = 0;
    if (groesse >= 4) {
        std::memcpy(&position, daten, 4);
        daten += 4, groesse -= 4;
    }
    const auto f = felder(bytes(daten, groesse), 2);
    const QStringList ansicht = datei(f[0]).split(u'\n', Qt::SkipEmptyParts);
    const QStringList vorlage = textzeilen::textZeilen(f[1]);

    QStringList geeignet;
    for (const QString& zeile : vorlage) {
        const QString anzeige = AnzeigezeileAusVorlage(zeile);
        if (DatensatzOK(zeile)) {
            geeignet << zeile;
            pruefe(ZeileAusAnzeige(anzeige).has_value(), "Vorlagenzeile ohne Zeile", zeile, anzeige);
        }
    }
    const QStringList neu = FuegeVorlagenzeilenEin(ansicht, position, geeignet);
    pruefe(neu.size() == ansicht.size() + geeignet.size(), "Zeilenzahl nach dem Einfügen");
    const qsizetype stelle = qBound<qsizetype>(0, qsizetype(position), ansicht.size());
    pruefe(neu.mid(0, stelle) == ansicht.mid(0, stelle) &&
               neu.mid(stelle + geeignet.size()) == ansicht.mid(stelle),
           "bisherige Zeilen verändert", ansicht.join(u'\n'), neu.join(u'\n'));
    return 0;
}
