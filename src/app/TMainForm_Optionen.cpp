// Templates, the settings dialog, colours, help, about and the window's small behaviours.
#include "app/TMainForm.h"

void TMainForm::verbindeOptionen() {}
