/*
 * Turns a window's state and outer rectangle into ten delimited numbers in a registry string, and
 * back. SavePlacement() builds the text with AppendNumber(), and RestorePlacement() takes it apart
 * with NextNumber() in the same order, so a change to one needs the same change in the other. Both
 * reach the rectangle through OuterGeometry, which the constructor attaches to the owner.
 */
#include "winplace/WinPlace.h"

#include "core/Exceptions.h"
#include "core/ExecutableLocation.h"
#include "core/RegIniFile.h"
#include "core/StrToInt.h"
#include "widgets/FitToScreens.h"
#include "widgets/OuterGeometry.h"

#include <QWidget>

#include <algorithm>

namespace {

// These numbers are written into the stored text, so changing one would misread placements already
// saved.
enum ShowCommand : qint32 { showNormal = 1, showMinimized = 2, showMaximized = 3 };

constexpr qint32 noPosition = -1;
// The flag of a minimised window that returns maximised when it is restored.
constexpr qint32 restoreToMaximized = 2;
constexpr qsizetype maximumRest = 255;

// Stored numbers may be anything; keep what is applied to a window within what Qt's geometry can hold.
int clampedCoordinate(qint64 value)
{
    return static_cast<int>(std::clamp<qint64>(value, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

} // namespace

// The owner must not be null, and its object name is copied here once; renaming it later does not
// change Identifier.
TWinPlace::TWinPlace(QWidget *owner)
    : QObject(owner)
    , IniFileName(QStringLiteral("Software\\Halvenor Corporation\\"))
    , Section(ExecutableLocation::fileName())
    , Identifier(owner->objectName())
    , Delimiter(QStringLiteral(" "))
    , m_owner(owner)
{
    // Follow the owner from the start: its frame is not known any more when it is saved.
    OuterGeometry::of(owner);
}

qint32 TWinPlace::NextNumber(QString &s, qint32 deflt) const
{
    // An empty delimiter counts as not found. QString::indexOf() would find it at 0, making every
    // token empty and every number the default.
    const qsizetype position = Delimiter.isEmpty() ? -1 : s.indexOf(Delimiter);
    QString token = s;
    if (position >= 0) {
        token = s.left(position);
        s = s.mid(position + Delimiter.size(), maximumRest);
    }
    return ValToInt(token).value_or(deflt);
}

QString TWinPlace::AppendNumber(const QString &s, qint32 n) const
{
    return s + QString::number(n) + Delimiter;
}

void TWinPlace::SavePlacement()
{
    if (!m_owner->isWindow() || !m_owner->windowHandle())
        throw EAbort(QStringLiteral("TWinPlace: Unable to retrieve window placement"));

    const Qt::WindowStates state = m_owner->windowState();
    // Minimised is tested first because a window can be both; the flags below then carry the
    // maximised half.
    const qint32 showCommand = state.testFlag(Qt::WindowMinimized) ? showMinimized
        : state.testFlag(Qt::WindowMaximized)                      ? showMaximized
                                                                   : showNormal;
    const qint32 flags = state.testFlag(Qt::WindowMinimized) && state.testFlag(Qt::WindowMaximized)
        ? restoreToMaximized : 0;
    const QRect outer = OuterGeometry::of(m_owner)->normalRect();

    RegIniFile registry(IniFileName);
    QString text;
    // Adds the size instead of using QRect::right() and bottom(), which are one less: x 484 and
    // width 576 give 1060, not 1059.
    for (const qint32 number : {flags, showCommand, noPosition, noPosition, noPosition, noPosition, outer.x(), outer.y(),
                                outer.x() + outer.width(), outer.y() + outer.height()})
        text = AppendNumber(text, number);
    registry.WriteString(Section, Identifier, text);
}

QString TWinPlace::storedPlacement() const
{
    try {
        return RegIniFile(IniFileName).ReadString(Section, Identifier, QString());
    } catch (const ERegistryException &) {
        return QString();
    }
}

void TWinPlace::RestorePlacement()
{
    QString s = storedPlacement();
    const qint32 flags = NextNumber(s, 0);
    const qint32 showCommand = NextNumber(s, showNormal);
    for (int position = 0; position < 4; ++position)
        NextNumber(s, 0); // minimised and maximised positions: the window system's affair
    const qint32 left = NextNumber(s, 0);
    const qint32 top = NextNumber(s, 0);
    const qint32 right = NextNumber(s, 0);
    const qint32 bottom = NextNumber(s, 0);
    // Covers absent text, where both are 0, and text without a final delimiter: "5 1 7" gives 7
    // for both. Returning here leaves the window state untouched too.
    if (right <= left)
        return;

    // The differences are taken in 64 bits, since -2147483648 to 2147483647 would overflow 32. A
    // bottom above the top gives height 0.
    const QRect outer(QPoint(clampedCoordinate(left), clampedCoordinate(top)),
                      QSize(clampedCoordinate(qint64(right) - left), clampedCoordinate(std::max<qint64>(qint64(bottom) - top, 0))));
    // Other states are kept. The three removed here come off before the rectangle is set, and a
    // show command other than 2 or 3 leaves the window normal.
    const Qt::WindowStates others
        = m_owner->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen);
    m_owner->setWindowState(others);
    OuterGeometry::of(m_owner)->setNormalRect(fitToScreens(outer));

    if (showCommand == showMinimized)
        m_owner->setWindowState(others | Qt::WindowMinimized
                                | ((flags & restoreToMaximized) ? Qt::WindowMaximized : Qt::WindowNoState));
    else if (showCommand == showMaximized)
        m_owner->setWindowState(others | Qt::WindowMaximized);
}
