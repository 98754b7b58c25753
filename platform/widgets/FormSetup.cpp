/*
 * Gives a dialog its fixed form; call it before showing, since setWindowFlags hides a widget that
 * is already visible.
 */
#include "widgets/FormSetup.h"

#include "widgets/FormFont.h"
#include "widgets/OuterGeometry.h"

#include <QDialog>

void setUpFixedDialog(QDialog *dialog, const QSize &size, int fontPixelSize)
{
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog->setFont(formFont(fontPixelSize));
    dialog->setFixedSize(size);
    OuterGeometry::of(dialog)->centreOnScreen();
}
