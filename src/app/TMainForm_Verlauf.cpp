// The trend chart: catalogue of all values, the choice dialog, the page in the browser.
#include "app/TMainForm.h"

void TMainForm::verbindeVerlauf() {}
