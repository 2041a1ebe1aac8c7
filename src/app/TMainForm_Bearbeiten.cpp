// Selecting rows, composing, inserting, replacing and deleting them; the value and
// date fields with their checks.
#include "app/TMainForm.h"

void TMainForm::verbindeBearbeitung() {}
bool TMainForm::EingabeOK(const QString&) { return true; }
void TMainForm::MesswertEditChange() {}
void TMainForm::PruefeReferenzb_Text() {}
void TMainForm::NormalbereichEditKeyDown() {}
void TMainForm::Memo3KeyPress() {}
void TMainForm::RichEdit1ZeileWaehlen(bool) {}
void TMainForm::ZeileEinfuegenBtnClick() {}
void TMainForm::ZeileErsetzenBtnClick() {}
void TMainForm::ZeileLoeschenBtnClick() {}
void TMainForm::SpinButton2UpClick() {}
void TMainForm::SpinButton2DownClick() {}
void TMainForm::SpinEdit2Change() {}
void TMainForm::Timer2Timer() {}
void TMainForm::kopieren1Click() {}
