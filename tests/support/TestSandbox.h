#pragma once

#include "core/DateTime.h"

#include <QString>
#include <QTemporaryDir>

// Everything a test needs to leave the machine alone: a temporary executable folder (where the
// event store is kept), a temporary XDG_CONFIG_HOME (registry hive, autostart entries), a fixed
// clock and the en-US-like regional settings. The destructor puts everything back.
class TestSandbox {
public:
    explicit TestSandbox(TDateTime now = 45366.5); // 15 March 2024 12:00
    ~TestSandbox();

    TestSandbox(const TestSandbox &) = delete;
    TestSandbox &operator=(const TestSandbox &) = delete;

    QString executableFolder() const; // holds the pretended executable "dovrel"
    QString configHome() const;
    QString filePath(const QString &name) const; // a file in the executable folder

    void setNow(TDateTime now);
    TDateTime now() const { return m_now; }
    void advanceSeconds(double seconds);

private:
    QTemporaryDir m_dir;
    QByteArray m_savedConfigHome;
    bool m_hadConfigHome;
    TDateTime m_now;
};
