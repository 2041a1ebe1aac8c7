#pragma once
// What the document view shows: one display line per row, and which characters of
// which line are painted. Values outside their range get red text; starred tests
// (those with an info text) get a yellow background and are never red.
#include "document/Referenzbereich.h"
#include "document/TabellenDokument.h"

#include <QList>
#include <QStringList>

struct Zeilenurteil {
    bool rot = false;
    bool gelb = false;
};

// Judges one row; runs the range evaluation where the row is judged at all, so its
// messages reach `melder` in row order when called row by row.
Zeilenurteil BeurteileZeile(const TMesswertZeile& zeile, AuswertungsMelder* melder, bool* auswertungsfehler);

struct Markierung {
    enum Art { Rot, Gelb };
    int zeile;  // 0-based line of the view
    int anfang; // 0-based character index in that line
    int laenge;
    Art art;
    bool operator==(const Markierung&) const = default;
};

struct Dokumentansicht {
    QStringList zeilen;
    QList<int> RotListe;  // row numbers, counted from 1
    QList<int> GelbListe; // row numbers, counted from 1
    bool auswertungsfehler = false; // the last evaluation that ran could not read a number
};

// The view of freshly read rows: ranges exactly as read (normally "Ref.=" + two blanks).
Dokumentansicht AnsichtBeimLaden(const QList<TMesswertZeile>& zeilen, AuswertungsMelder* melder);

// The view rebuilt from its own lines after an edit: blank lines dropped, every line
// rebuilt from its trimmed fields ("Ref.=" directly followed by the range).
Dokumentansicht AnsichtNachBearbeitung(const QStringList& anzeigezeilen, AuswertungsMelder* melder);

// The characters to paint: first the red rows in list order, then the yellow ones.
// Red covers the characters after the first "=" up to the one before "Ref.=", yellow
// one character fewer (the tab before "Ref.=" keeps its background).
QList<Markierung> Markierungen(const QStringList& zeilen, const QList<int>& RotListe, const QList<int>& GelbListe);
