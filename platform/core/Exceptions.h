#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// Base of every error the program raises on purpose; carries the text shown to the user.
class Exception : public std::exception {
public:
    explicit Exception(const QString &message);
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    QByteArray m_utf8;
};

// A text that does not convert to a date, a time or an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent abort: ends an operation without any message being shown.
class EAbort : public Exception {
public:
    using Exception::Exception;
};

// A failure of the emulated registry ("Invalid data type for '%s'", "Failed to create key %s", ...).
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// An INI file that cannot be written ("Unable to write to %s").
class EIniFileException : public Exception {
public:
    using Exception::Exception;
};
