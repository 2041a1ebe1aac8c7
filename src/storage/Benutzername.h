#pragma once
// The user's name is part of every table file name and of the per-user folder name,
// so it must be a valid file name on Windows as well.
#include <QString>

// Valid unless: empty; ends in "."; holds one of " * / < > ? \ |; or is a reserved
// device name (AUX, NUL, PRN, CON, CLOCK$, COM1-9, LPT1-9) in any case.
bool IstGueltigerBenutzername(const QString& name);
