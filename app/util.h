#pragma once

// errorBox and safeStrToInt live with the widgets and the run-time conversions, so that the dialogs
// and the sort below the main window can use them too.
#include "core/StrToInt.h"
#include "widgets/ErrorBox.h"
