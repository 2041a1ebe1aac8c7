#pragma once
// The program's own dialogs, created once after the main window in the program's order.
#include "dialogs/TAboutBox.h"
#include "dialogs/TEinfuegenform.h"
#include "dialogs/TEinstellDlg.h"
#include "dialogs/TNameEingDlg.h"
#include "dialogs/TVerlaufForm.h"
