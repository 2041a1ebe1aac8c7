#pragma once
// The program's own dialog windows, created once after the main window in the program's order.
// (The prompts - message boxes, file dialogs - are the TDialoge interface in
// platform/widgets/Dialoge.h.)
#include "dialogs/TAboutBox.h"
#include "dialogs/TEinfuegenform.h"
#include "dialogs/TEinstellDlg.h"
#include "dialogs/TNameEingDlg.h"
#include "dialogs/TVerlaufForm.h"
