#pragma once

#include <QObject>
#include <QString>

// Start at the user's logon: an XDG autostart entry $XDG_CONFIG_HOME/autostart/<title>.desktop
// (XDG_CONFIG_HOME defaults to ~/.config) that runs the executable's full path, quoted, with the
// argument /autorun. The entry is written or removed only when it does not already match.
class AutoRun : public QObject {
    Q_OBJECT

public:
    explicit AutoRun(const QString &applicationTitle, QObject *parent = nullptr);

    // Whether an entry exists that starts this executable as it would be written now.
    bool autoRun() const;

    // On: writes the entry (atomically) unless a matching one exists. Off: removes the entry when one
    // exists. Never raises; whether it took effect is what autoRun() reports afterwards.
    void setAutoRun(bool on);

    QString entryPath() const;

private:
    QByteArray entryContents() const;

    QString m_applicationTitle;
};
