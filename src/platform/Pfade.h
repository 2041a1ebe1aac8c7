#pragma once
// Paths are built by plain text concatenation, every folder text ending in the
// separator. The separator is the platform's own, in this one place.
#include <QChar>
#include <QString>

namespace pfade {

#ifdef Q_OS_WIN
inline constexpr QChar kTrenner = u'\\';
#else
inline constexpr QChar kTrenner = u'/';
#endif

inline QString trenner() { return QString(kTrenner); }

// Appends the separator when the text does not end in it.
inline QString mitTrenner(const QString& ordner) {
    return ordner.endsWith(kTrenner) ? ordner : ordner + kTrenner;
}

// The file name: the text after the last separator.
inline QString dateiname(const QString& pfad) { return pfad.mid(pfad.lastIndexOf(kTrenner) + 1); }

} // namespace pfade
