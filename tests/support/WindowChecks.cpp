/*
 * Fails the running test at a top-level widget that is still visible, naming its class and object
 * name.
 */
#include "support/WindowChecks.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

void verifyNoWindowLeftVisible()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows)
        QVERIFY2(!window->isVisible(),
                 qPrintable(QStringLiteral("%1 \"%2\"").arg(window->metaObject()->className(), window->objectName())));
}
