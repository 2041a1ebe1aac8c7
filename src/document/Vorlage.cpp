/*
 * Turns template lines into display lines and inserts them into the view's lines. Row lines are
 * parsed like table file rows and rebuilt in display form; other lines pass unchanged. All new
 * lines are built, and the last one trimmed, before they are inserted at a clamped position.
 */
#include "document/Vorlage.h"

#include "document/TabellenDokument.h"

#include <algorithm>

bool DatensatzOK(const QString& zeile) {
    return zeile.contains(QStringLiteral(" Wert=")) && zeile.contains(QStringLiteral(" Einheit=")) &&
           zeile.contains(QStringLiteral(" Ref.="));
}

QString AnzeigezeileAusVorlage(const QString& zeile) {
    // Template rows are written like the rows of a table file, so they are read the same way.
    return IstZeilenzeile(zeile) ? BaueAnzeigezeile(ZeileAusDateizeile(zeile)) : zeile;
}

QStringList FuegeVorlagenzeilenEin(QStringList anzeigezeilen, int position,
                                   const QStringList& vorlagenzeilen) {
    if (vorlagenzeilen.isEmpty()) return anzeigezeilen;
    QStringList neu;
    for (const QString& zeile : vorlagenzeilen)
        neu.append(AnzeigezeileAusVorlage(zeile));
    // The early return keeps neu non-empty, so last() is valid; trailing blanks, CR and LF are
    // cut, so "x\t  \r\n" ends as "x\t".
    QString& letzte = neu.last();
    qsizetype ende = letzte.size();
    while (ende > 0 && (letzte[ende - 1] == u' ' || letzte[ende - 1] == u'\r' || letzte[ende - 1] == u'\n'))
        --ende;
    letzte.truncate(ende);
    const qsizetype stelle = std::clamp<qsizetype>(position, 0, anzeigezeilen.size());
    for (qsizetype i = 0; i < neu.size(); ++i)
        anzeigezeilen.insert(stelle + i, neu[i]);
    return anzeigezeilen;
}
