/*
 * Points the process-wide environment, executable path, clock and regional settings at test
 * values. As these are shared, only one sandbox should live at a time, created before the code
 * that reads them.
 */
#include "support/TestSandbox.h"

#include "core/Clock.h"
#include "core/ExecutableLocation.h"
#include "core/LocaleSettings.h"
#include "support/TestLocales.h"

#include <QDir>

TestSandbox::TestSandbox(TDateTime now)
    : m_savedConfigHome(qgetenv("XDG_CONFIG_HOME"))
    , m_hadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME"))
    , m_now(now)
{
    QDir(m_dir.path()).mkpath(QStringLiteral("bin"));
    QDir(m_dir.path()).mkpath(QStringLiteral("config"));
    qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
    ExecutableLocation::setFilePathForTesting(executableFolder() + QStringLiteral("/dovrel"));
    // The clock reads m_now through this object at each call, so setNow() takes effect at once and
    // the destructor must remove the source.
    Clock::setSource([this] { return m_now; });
    LocaleSettings::setCurrent(TestLocales::enUS());
}

TestSandbox::~TestSandbox()
{
    Clock::setSource({});
    ExecutableLocation::setFilePathForTesting({});
    // qgetenv() returns an empty value for an unset variable too, so the flag decides between
    // restoring and unsetting.
    if (m_hadConfigHome)
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TestSandbox::executableFolder() const
{
    return m_dir.path() + QStringLiteral("/bin");
}

QString TestSandbox::configHome() const
{
    return m_dir.path() + QStringLiteral("/config");
}

QString TestSandbox::filePath(const QString &name) const
{
    return executableFolder() + QLatin1Char('/') + name;
}

void TestSandbox::setNow(TDateTime now)
{
    m_now = now;
}

void TestSandbox::advanceSeconds(double seconds)
{
    // Times count in days: 43200 seconds add 0.5.
    m_now += seconds / 86400.0;
}
