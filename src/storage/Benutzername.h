#pragma once
// The user's name is part of every table file name, of the per-user folder name and of
// the chart output, so it must be a valid file name on Windows as well and a text the
// table files can hold. This one check guards every way a name comes in: the name
// dialog, a table file's header and the settings.
#include <QString>
#include <optional>

// Why `name` cannot be the user's name, as the user is told; nothing when it can.
// Refused: empty; ends in "."; holds one of " * / < > ? \ | or a control character
// (it would break the file name on Windows and the lines of the files); is a reserved
// device name (AUX, NUL, PRN, CON, CLOCK$, COM1-9, LPT1-9) in any case; holds a
// character that Windows-1252 cannot hold (the message names it).
std::optional<QString> BenutzernameFehler(const QString& name);
bool IstGueltigerBenutzername(const QString& name);
// Why the name stored in the settings is not used, as the user is told: the reason, and
// that the name is to be entered anew. Nothing when it is used (or empty).
std::optional<QString> GespeicherterBenutzernameFehler(const QString& name);
