#pragma once

#include "core/NamedList.h"

#include <QString>

// One key of the current user's registry, emulated: the whole hive is one human-readable text file in
// REGEDIT4 syntax, $XDG_CONFIG_HOME/<organisation name of the application>/registry.reg
// (XDG_CONFIG_HOME defaults to ~/.config), with keys as [HKEY_CURRENT_USER\...] and values as "name"="text" or
// "name"=dword:0000000a. The hive is read when the object is made (in any text form that
// forEachStoredLine knows); every write rewrites it at once, atomically, in UTF-8. What cannot be read
// of a damaged hive is treated as absent.
class RegIniFile {
public:
    // Opens the key path below HKEY_CURRENT_USER (backslash-separated, as "Software\Vendor\Program"),
    // creating it and its missing parents. Should the hive refuse that write, the key exists for this
    // object only, and the first write through it reports the failure.
    explicit RegIniFile(const QString &keyPath);

    // The string value `ident` of the subkey `section`; `defaultValue` when the subkey or the value is
    // missing. A value of another type raises ERegistryException "Invalid data type for '<ident>'".
    QString ReadString(const QString &section, const QString &ident, const QString &defaultValue) const;

    // Creates the subkey when missing and sets a string value. Raises ERegistryException "Failed to
    // create key <section>" or "Failed to set data for '<ident>'" when the hive cannot be written.
    void WriteString(const QString &section, const QString &ident, const QString &value);

    // Sets a dword value, as WriteString does a string.
    void WriteInteger(const QString &section, const QString &ident, qint32 value);

    // Where the hive is kept.
    static QString hivePath();

private:
    enum class Kind { String, Dword, Other };
    struct Value {
        Kind kind = Kind::String;
        QString data; // the text of a string value, or the raw data of a value of another type
        quint32 dword = 0;
    };
    using Keys = NamedList<NamedList<Value>>; // full key name, root included -> value name -> value

    void load();
    QString subkeyName(const QString &section) const;
    void writeValue(const QString &section, const QString &ident, const Value &value);
    static bool ensureKey(Keys &keys, const QString &name);
    bool save(const Keys &keys) const;

    QString m_keyName;
    Keys m_keys;
    bool m_unreadable = false; // the hive is there but could not be opened
};
