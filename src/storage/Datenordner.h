#pragma once
// Every folder the program creates or writes into lies inside the data root: the
// per-user data folder, the HTML output folder and the chart folders in it. Each is
// built here, as one folder name below its parent; a name that would lead anywhere
// else (a separator, "..", a drive or an absolute path) is refused.
#include <QString>
#include <optional>

// `eltern` + `name` + separator, when `name` is a single folder name and the result
// lies inside `eltern`; nothing otherwise.
std::optional<QString> OrdnerImDatenordner(const QString& eltern, const QString& name);

// What the user is told when a folder name is refused.
QString OrdnerAusserhalbMeldung(const QString& eltern, const QString& name);
// The same as OrdnerImDatenordner; throws VeltaroFehler with that message when refused.
QString OrdnerImDatenordnerOderFehler(const QString& eltern, const QString& name);
