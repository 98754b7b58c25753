#pragma once

#include "core/NamedList.h"

#include <QString>

// A private-profile INI file: "[Section]" lines, each followed by "Key=Value" lines, written in UTF-8
// and read in any text form that forEachStoredLine knows (UTF-16, Windows-1252 lines, any line ends).
// Section and key names are compared without regard to case. The file is read once, when the object
// is made; writes are gathered in memory and reach the disk, whole and atomically, only with commit().
// A file that is there but cannot be read whole (largestStoredFile) is never replaced.
//
// Values are written plainly unless that would lose something: a value with leading or trailing
// white space, one that starts with a double quote, or one holding a control character is written
// in double quotes, with \\, \", \n, \r, \t and \xHH escapes inside. On reading, white space around
// a value is dropped, and a value enclosed in double quotes has its escapes resolved (so hand-written
// quoted values read without their quotes). Lines outside any section, lines without "=" and lines
// starting with ";" are ignored; a section that appears twice is merged into the first, and of a key
// that appears twice the first value counts.
class IniFile {
public:
    explicit IniFile(const QString &filePath);

    // `defaultValue` when the section or the key is absent; a key present with an empty value gives
    // the empty text.
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    // Whether the key is present in the section, with any value, the empty one included.
    bool ValueExists(const QString &section, const QString &key) const;

    // The stored text read by ValToInt; `defaultValue` when absent or not a whole 32-bit number.
    qint32 ReadInteger(const QString &section, const QString &key, qint32 defaultValue) const;
    void WriteInteger(const QString &section, const QString &key, qint32 value);

    // ReadInteger with 1 or 0 as default; true when not 0.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
    void WriteBool(const QString &section, const QString &key, bool value);

    // Writes the whole file through a temporary file in its folder, renamed over the old one. Raises
    // EIniFileException "Unable to write to <full path>" when refused; the old file stays as it was.
    void commit();

private:
    void load();

    QString m_filePath;
    NamedList<NamedList<QString>> m_sections; // section -> key -> value
    bool m_unreadable = false;                // the file is there but could not be read whole
};
