/*
 * Gives one registry key a view of a text hive. The constructor parses the whole hive into m_keys
 * and adds the key with its missing parents; after that, reads are answered from memory alone. A
 * write changes a copy of m_keys, saves that copy as the complete new file and adopts it only when
 * the save succeeded. Loading and saving share one form of quoting and of numbers, so that load()
 * understands what save() writes. A hive that could not be read blocks saving for the life of the
 * object.
 */
#include "core/RegIniFile.h"

#include "core/Exceptions.h"
#include "core/StoredFile.h"
#include "core/StoredText.h"
#include "core/StrToInt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace {

const QString rootName = QStringLiteral("HKEY_CURRENT_USER");
const QLatin1Char separator('\\');

// A key name without empty parts ("Software\\Vendor\\" is "Software\\Vendor").
QString normalised(const QString &name)
{
    return name.split(separator, Qt::SkipEmptyParts).join(separator);
}

// REGEDIT4 escapes only backslashes and quotes; line breaks are escaped too, so that no value can
// break a line of the hive.
QString quoted(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\\': out += QLatin1String("\\\\"); break;
        case u'"': out += QLatin1String("\\\""); break;
        case u'\n': out += QLatin1String("\\n"); break;
        case u'\r': out += QLatin1String("\\r"); break;
        default: out += c;
        }
    }
    return out + QLatin1Char('"');
}

// Takes a quoted text off the front of `text`; nothing when it is not one.
std::optional<QString> takeQuoted(QStringView &text)
{
    // `text` moves past the closing quote only on success; on failure the caller's view stays
    // where it was.
    if (!text.startsWith(QLatin1Char('"')))
        return std::nullopt;
    QString out;
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('"')) {
            text = text.mid(i + 1);
            return out;
        }
        // A backslash takes the next character with it, so an escaped quote does not end the text.
        // An unknown escape keeps its backslash: \t stays a backslash and a t.
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            const QChar next = text[++i];
            if (next == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (next == QLatin1Char('r'))
                out += QLatin1Char('\r');
            else if (next == QLatin1Char('\\') || next == QLatin1Char('"'))
                out += next;
            else
                out += c + QString(next);
            continue;
        }
        out += c;
    }
    return std::nullopt;
}

bool isHexDigits(QStringView text)
{
    // Eight hexadecimal digits are exactly 32 bits, so the conversion that follows this check
    // cannot overflow.
    return !text.isEmpty() && text.size() <= 8
        && std::all_of(text.begin(), text.end(), [](QChar c) { return hexDigitValue(c) >= 0; });
}

} // namespace

RegIniFile::RegIniFile(const QString &keyPath)
    : m_keyName(normalised(rootName + separator + keyPath))
{
    load();
    // Only a key that was missing causes a write; opening an existing one leaves the file alone.
    if (ensureKey(m_keys, m_keyName))
        save(m_keys);
}

QString RegIniFile::hivePath()
{
    // Worked out anew at each call, so the organisation name must be set before the first object
    // is made and stay the same, or a later save would go to another file than the one loaded.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QCoreApplication::organizationName() + QStringLiteral("/registry.reg");
}

void RegIniFile::load()
{
    // A hive larger than the limit counts as unreadable: what was not read must not be rewritten.
    const std::optional<QByteArray> bytes = readStoredFile(hivePath(), largestStoredFile);
    // A missing hive comes back as empty bytes, not as nothing, so a first run may still save.
    m_unreadable = !bytes;
    NamedList<Value> *current = nullptr;
    forEachStoredLine(bytes.value_or(QByteArray()), [&](QStringView rawLine) {
        const QStringView line = rawLine.trimmed();
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = normalised(line.mid(1, line.size() - 2).trimmed().toString());
            ensureKey(m_keys, name);
            current = m_keys.find(name); // none for a root or a nameless key: their values are ignored
            return;
        }
        if (!current)
            return;

        QStringView rest = line;
        QString name;
        if (rest.startsWith(QLatin1Char('@'))) {
            // The unnamed value: `name` stays empty, and save() writes an empty name as @ again.
            rest = rest.mid(1);
        } else if (const auto quotedName = takeQuoted(rest)) {
            name = *quotedName;
        } else {
            return;
        }
        rest = rest.trimmed();
        if (!rest.startsWith(QLatin1Char('=')))
            return;
        rest = rest.mid(1).trimmed();

        Value value;
        if (rest.startsWith(QLatin1Char('"'))) {
            const auto data = takeQuoted(rest);
            // Anything but blanks after the closing quote drops the whole line.
            if (!data || !rest.trimmed().isEmpty())
                return;
            value.data = *data;
        } else if (rest.startsWith(QLatin1String("dword:"), Qt::CaseInsensitive)) {
            // The digits must follow the colon directly: dword:0000000a gives 10, while a blank
            // after the colon drops the line.
            const QStringView digits = rest.mid(6);
            if (!isHexDigits(digits))
                return;
            value.kind = Kind::Dword;
            value.dword = digits.toUInt(nullptr, 16);
        } else if (rest.startsWith(QLatin1String("hex"), Qt::CaseInsensitive)) {
            value.kind = Kind::Other;
            // Kept as raw text for save() to put back; ReadString() refuses to return it.
            value.data = rest.toString();
        } else {
            return;
        }

        current->obtain(name) = value; // as an import would: the later line wins
    });
}

bool RegIniFile::ensureKey(Keys &keys, const QString &name)
{
    bool created = false;
    const QStringList parts = name.split(separator, Qt::SkipEmptyParts);
    // Starts at two parts because the root alone is not stored as a key.
    // HKEY_CURRENT_USER\Software\Vendor thus yields HKEY_CURRENT_USER\Software first and then the
    // full name, so that parents are added before their children.
    for (qsizetype n = 2; n <= parts.size(); ++n) {
        const QString ancestor = parts.first(n).join(separator);
        if (!keys.find(ancestor)) {
            keys.obtain(ancestor);
            created = true;
        }
    }
    return created;
}

QString RegIniFile::subkeyName(const QString &section) const
{
    // An empty section leaves just m_keyName, so it addresses the opened key itself.
    return normalised(m_keyName + separator + section);
}

QString RegIniFile::ReadString(const QString &section, const QString &ident, const QString &defaultValue) const
{
    const NamedList<Value> *values = m_keys.find(subkeyName(section));
    const Value *value = values ? values->find(ident) : nullptr;
    if (!value)
        return defaultValue;
    if (value->kind != Kind::String)
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(ident));
    return value->data;
}

void RegIniFile::WriteString(const QString &section, const QString &ident, const QString &value)
{
    writeValue(section, ident, {Kind::String, value, 0});
}

void RegIniFile::WriteInteger(const QString &section, const QString &ident, qint32 value)
{
    // The bits are kept, not the sign: -1 is stored as dword:ffffffff.
    writeValue(section, ident, {Kind::Dword, QString(), static_cast<quint32>(value)});
}

void RegIniFile::writeValue(const QString &section, const QString &ident, const Value &value)
{
    // Work on a copy, so that after a failed save the memory does not show a value that the file
    // lacks.
    Keys keys = m_keys;
    const QString name = subkeyName(section);
    const bool created = ensureKey(keys, name);
    keys.obtain(name).obtain(ident) = value;
    if (!save(keys)) {
        // The hive is written in one piece, so the failure itself does not tell which step was
        // refused; whether the key was new decides the message.
        if (created)
            throw ERegistryException(QStringLiteral("Failed to create key %1").arg(section));
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(ident));
    }
    m_keys = keys;
}

bool RegIniFile::save(const Keys &keys) const
{
    // A hive that is there but could not be read is never replaced by what little is known of it.
    if (m_unreadable)
        return false;
    // load() passes over this heading, since it stands before the first key.
    QString text = QStringLiteral("REGEDIT4\n");
    for (const auto &key : keys.items()) {
        text += QLatin1String("\n[") + key.name + QLatin1String("]\n");
        for (const auto &[name, value] : key.value.items()) {
            text += name.isEmpty() ? QStringLiteral("@") : quoted(name);
            text += QLatin1Char('=');
            switch (value.kind) {
            case Kind::String: text += quoted(value.data); break;
            case Kind::Dword: text += QStringLiteral("dword:%1").arg(value.dword, 8, 16, QLatin1Char('0')); break;
            case Kind::Other: text += value.data; break;
            }
            text += QLatin1Char('\n');
        }
    }
    const QString path = hivePath();
    // The folder may not exist yet on a first run, and the temporary file needs it; without the
    // folder no write is tried.
    return QDir().mkpath(QFileInfo(path).absolutePath()) && writeFileAtomically(path, text.toUtf8());
}
