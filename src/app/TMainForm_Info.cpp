// Info texts of the tests, the lexicon under the mouse pointer, the abbreviation list.
#include "app/TMainForm.h"
#include "platform/Dateien.h"
#include "platform/Pfade.h"
#include "platform/Textkodierung.h"
#include "platform/Textzeilen.h"

#include <QFileInfo>
#include <QTextBrowser>

void TMainForm::verbindeInfo() {}

void TMainForm::ZeigeInfotext(const QString& name) {
    const QString pfad = Arbeitsordner + QStringLiteral("Infos") + pfade::kTrenner + textzeilen::trimme(name) +
                         QStringLiteral(".txt");
    if (const auto bytes = QFileInfo(pfad).isFile() ? dateien::lies(pfad) : std::nullopt) {
        InfoMemo->setPlainText(textkodierung::ausWindows1252(textzeilen::bisDateiende(*bytes)));
        return;
    }
    InfoMemo->append(QStringLiteral("Keine Information vorhanden zu:  ") + textzeilen::trimme(name));
}

