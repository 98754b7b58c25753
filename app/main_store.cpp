// The event store dovr2.ini beside the executable.

#include "main.h"

void TfrmMain::readGrid() {}
void TfrmMain::writeGrid() {}
qint32 TfrmMain::myStrToDate(const QString &) const { return 0; }
void TfrmMain::ConvertOldDovrIniFile() {}
