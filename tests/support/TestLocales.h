#pragma once

#include "core/LocaleSettings.h"

#include <QMetaType>

// Regional settings written out by hand, so that no test depends on the machine's locale.
namespace TestLocales {
LocaleSettings enUS(); // M/d/yyyy, 12-hour clock with AM/PM, "," between thousands
LocaleSettings deDE(); // dd.MM.yyyy, 24-hour clock without designators, "." between thousands
} // namespace TestLocales

// Tests hand regional settings around in their data tables.
Q_DECLARE_METATYPE(LocaleSettings)
