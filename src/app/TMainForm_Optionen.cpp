// Templates, the settings dialog, colours, help, about and the window's small behaviours.
#include "app/TMainForm.h"

void TMainForm::verbindeOptionen() {}
void TMainForm::Oeffnen_VorlageClick() {}
void TMainForm::Oeffnen_GesamtvorlageClick() {}
void TMainForm::verbindeDialoge() {}
