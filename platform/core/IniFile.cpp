/*
 * Holds an INI store in memory between one read at construction and the writes that commit makes.
 * load splits the file into sections and keys and undoes the quoting of values through decoded;
 * reading and writing then work on m_sections, with numbers and booleans passing through the
 * string methods. commit rebuilds the text from m_sections through encoded, the counterpart of
 * decoded, so a change to one must be matched in the other. Comment lines are not kept by load,
 * and so a commit drops them from the file.
 */
#include "core/IniFile.h"

#include "core/Exceptions.h"
#include "core/StoredFile.h"
#include "core/StoredText.h"
#include "core/StrToInt.h"

#include <QFileInfo>

#include <algorithm>

namespace {

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

bool needsQuotes(const QString &value)
{
    // An empty value needs no quotes, and front() and back() below need at least one character.
    if (value.isEmpty())
        return false;
    // decoded trims before it looks for quotes, so bare outer blanks would be lost. A backslash
    // alone needs no quoting, because a bare value is read without resolving escapes: C:\new stays
    // as it is.
    if (value.front().isSpace() || value.back().isSpace() || value.front() == QLatin1Char('"'))
        return true;
    return std::any_of(value.cbegin(), value.cend(), isControl);
}

QString quoted(const QString &value)
{
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : value) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'"': out += QLatin1String("\\\""); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        case u'\t': out += QLatin1String("\\t"); break;
        default:
            // The width of 2 is what unescaped expects: the character 0x01 becomes \x01, not \x1.
            if (isControl(c))
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString encoded(const QString &value)
{
    return needsQuotes(value) ? quoted(value) : value;
}


// The inside of a quoted value with its escapes resolved; an unknown escape is kept as written.
QString unescaped(QStringView inner)
{
    QString out;
    out.reserve(inner.size());
    for (qsizetype i = 0; i < inner.size(); ++i) {
        const QChar c = inner[i];
        // A backslash at the very end has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 >= inner.size()) {
            out += c;
            continue;
        }
        const QChar next = inner[i + 1];
        switch (next.unicode()) {
        // Stepping over the escaped character keeps it from starting an escape itself: \\n gives a
        // backslash and the letter n, not a line feed.
        case u'\\': out += QLatin1Char('\\'); ++i; break;
        case u'"': out += QLatin1Char('"'); ++i; break;
        case u'n': out += QLatin1Char('\n'); ++i; break;
        case u'r': out += QLatin1Char('\r'); ++i; break;
        case u't': out += QLatin1Char('\t'); ++i; break;
        case u'x': {
            // Both digits must lie inside the text; otherwise -1 leads to the branch that keeps
            // the backslash, and the x follows as ordinary text.
            const int high = i + 2 < inner.size() ? hexDigitValue(inner[i + 2]) : -1;
            const int low = i + 3 < inner.size() ? hexDigitValue(inner[i + 3]) : -1;
            if (high >= 0 && low >= 0) {
                out += QChar(static_cast<char16_t>(high * 16 + low));
                i += 3;
            } else {
                out += c;
            }
            break;
        }
        default:
            out += c;
        }
    }
    return out;
}

QString decoded(QStringView text)
{
    const QStringView value = text.trimmed();
    // A lone double quote is both first and last character, so the length test keeps it from
    // counting as an enclosed value.
    if (value.size() >= 2 && value.front() == QLatin1Char('"') && value.back() == QLatin1Char('"'))
        return unescaped(value.mid(1, value.size() - 2));
    return value.toString();
}

} // namespace

IniFile::IniFile(const QString &filePath)
    : m_filePath(filePath)
{
    load();
}

void IniFile::load()
{
    // A store larger than the limit counts as unreadable: what was not read must not be rewritten.
    const std::optional<QByteArray> bytes = readStoredFile(m_filePath, largestStoredFile);
    m_unreadable = !bytes;
    NamedList<QString> *current = nullptr;
    forEachStoredLine(bytes.value_or(QByteArray()), [&](QStringView rawLine) {
        const QStringView line = rawLine.trimmed();
        if (line.isEmpty() || line.front() == QLatin1Char(';'))
            return;
        if (line.front() == QLatin1Char('[')) {
            qsizetype end = line.indexOf(QLatin1Char(']'));
            if (end < 0)
                end = line.size();
            // Obtaining a section may move the list's items, which would leave an older pointer
            // dangling; current is replaced at that same moment.
            current = &m_sections.obtain(line.mid(1, end - 1).trimmed().toString());
            return;
        }
        // The first equals sign splits the line, so a=b=c gives key a with value b=c; position 0
        // would mean an empty key.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!current || equals <= 0)
            return;
        const QString key = line.left(equals).trimmed().toString();
        if (!key.isEmpty() && !current->find(key))
            current->obtain(key) = decoded(line.mid(equals + 1));
    });
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const NamedList<QString> *keys = m_sections.find(section);
    const QString *value = keys ? keys->find(key) : nullptr;
    return value ? *value : defaultValue;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    m_sections.obtain(section).obtain(key) = value;
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    const NamedList<QString> *keys = m_sections.find(section);
    return keys && keys->find(key);
}

qint32 IniFile::ReadInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    return ValToInt(ReadString(section, key, QString())).value_or(defaultValue);
}

void IniFile::WriteInteger(const QString &section, const QString &key, qint32 value)
{
    WriteString(section, key, QString::number(value));
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::commit()
{
    QString text;
    for (const auto &section : m_sections.items()) {
        if (!text.isEmpty())
            text += QLatin1Char('\n');
        text += QLatin1Char('[') + section.name + QLatin1String("]\n");
        for (const auto &entry : section.value.items())
            text += entry.name + QLatin1Char('=') + encoded(entry.value) + QLatin1Char('\n');
    }
    // A store that is there but could not be read is never replaced by what little is known of it.
    if (m_unreadable || !writeFileAtomically(m_filePath, text.toUtf8()))
        throw EIniFileException(QStringLiteral("Unable to write to %1").arg(QFileInfo(m_filePath).absoluteFilePath()));
}
