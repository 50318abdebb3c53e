// The rules the text fields of the kit share. A field's caption, error, prefix and accessible
// name are optional texts: undefined or null in QML (an empty std::optional from C++) is none,
// while an empty text is given, so an error without words still marks the field.
#pragma once

#include "Views/Components/TextContentType.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class FieldRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Whether an optional text is given; an empty text is.
    Q_INVOKABLE static bool isGiven(const QVariant &optionalText);
    // What assistive technology announces the input as: the first given of `accessibilityName`
    // and `label`, else the placeholder.
    Q_INVOKABLE static QString accessibleName(const QVariant &accessibilityName,
                                              const QVariant &label, const QString &placeholder);
    // The Qt::InputMethodHints for an input of `contentType`. No input predicts or corrects
    // words; secrets are kept out of the input method's memory; addresses and codes are not
    // capitalised.
    Q_INVOKABLE static int inputMethodHints(TextContentType::Value contentType);
    // Whether focus that came for `reason` is the keyboard's (Tab, Backtab, a shortcut), which
    // the focus ring shows, rather than a click's or the program's.
    Q_INVOKABLE static bool isKeyboardFocus(Qt::FocusReason reason);
    // Where a field's pop-up (a calendar, a list) stands, as its top relative to the field's
    // top: `gap` under the field while it fits above `roomBottom`, else the same gap over it
    // while it fits under `roomTop`, else on the side with more room. The room is what the
    // surface the field stands on shows, in the field's coordinates.
    Q_INVOKABLE static double popupTop(double fieldHeight, double popupHeight, double gap,
                                       double roomTop, double roomBottom);
};
