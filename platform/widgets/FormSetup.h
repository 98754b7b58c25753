#pragma once

#include <QString>

#include <utility>

class QDialog;
class QSize;

// What the forms share in building themselves.

// A new object under `parent` with its object name: the constructor's own arguments come first,
// the parent last, as Qt's constructors take them.
template<typename Object, typename Parent, typename... Arguments>
Object *makeNamed(Parent *parent, const char *name, Arguments &&...arguments)
{
    auto *object = new Object(std::forward<Arguments>(arguments)..., parent);
    object->setObjectName(QLatin1String(name));
    return object;
}

// A dialog of fixed size: a title and a close box only, the form font at the given character
// height, and centred, frame included, on its owner's screen when it is shown.
void setUpFixedDialog(QDialog *dialog, const QSize &size, int fontPixelSize);
