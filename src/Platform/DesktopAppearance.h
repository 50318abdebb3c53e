// Whether the desktop asks applications for dark colours. The application's own appearance
// choice can override it; this layer only reports what the desktop says, and when that changes.
#pragma once

#include <QObject>

class DesktopAppearance : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // False while the desktop has not answered, has no preference or asks for light colours.
    virtual bool prefersDark() const = 0;

Q_SIGNALS:
    void prefersDarkChanged();
};
