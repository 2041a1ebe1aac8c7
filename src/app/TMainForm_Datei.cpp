// Opening, saving, deleting and closing table files; the user name; start-up.
#include "app/TMainForm.h"

void TMainForm::verbindeDatei() {}
void TMainForm::FormCreate() {}
void TMainForm::FormPaint() {}
void TMainForm::oeffnenClick() {}
void TMainForm::ListBox2Click() {}
void TMainForm::SpeichernClick() {}
void TMainForm::Speichern_unterClick() {}
void TMainForm::DateiLoeschenClick() {}
void TMainForm::beenden1Click() {}
void TMainForm::FormClose() {}
void TMainForm::Namendern1Click() {}
void TMainForm::ListBox1Click() {}
void TMainForm::Ordnerauswahl1Click() {}
void TMainForm::RegistryEintraegeloeschen1Click() {}
void TMainForm::SpeichernAbbruch() {}
