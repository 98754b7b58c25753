// What every test executable's application is given as soon as it exists, as the program's entry
// gives it its own.

#include <QCoreApplication>

namespace {

void setUpTestApplication()
{
    // The registry hive is kept under the vendor's name.
    QCoreApplication::setOrganizationName(QStringLiteral("Halvenor Corporation"));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(setUpTestApplication)
