// What every test executable's application is given as soon as it exists, as the program's entry
// gives it its own.
//
// Most tests run under QApplication, without the program's backstop: an exception that a handler
// lets escape fails the test function that provoked it. Those that run under the program's
// Application fail on the warning its backstop logs (tst_Application, tst_dovrel).

#include <QCoreApplication>

namespace {

void setUpTestApplication()
{
    // The registry hive is kept under the vendor's name.
    QCoreApplication::setOrganizationName(QStringLiteral("Halvenor Corporation"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpTestApplication)
