// The clipboard report, the options menu and the about box.

#include "main.h"

void TfrmMain::EsTile1Click() {}
void TfrmMain::Stayontop1Click() {}
void TfrmMain::Runonreboot1Click() {}
void TfrmMain::Loaddifferentbackgroundbitmap1Click() {}
void TfrmMain::btAboutClick() {}
