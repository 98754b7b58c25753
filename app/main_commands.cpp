// The list commands: add, edit and delete an event.

#include "main.h"

void TfrmMain::btAddClick() {}
void TfrmMain::btEditClick() {}
void TfrmMain::btDeleteClick() {}
