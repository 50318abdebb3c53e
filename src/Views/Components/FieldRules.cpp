/*
 * Answers the fields' questions from the arguments alone, with no state; the accessible name falls
 * through its candidates by isGiven(), and the pop-up's place comes from comparing the room on
 * both sides of the field.
 */
#include "Views/Components/FieldRules.h"

bool FieldRules::isGiven(const QVariant &optionalText)
{
    // An undefined value is an invalid variant and a null one is a null variant. In Qt 6 isNull()
    // does not look into a held string, so even an empty text passes.
    return optionalText.isValid() && !optionalText.isNull();
}

QString FieldRules::accessibleName(const QVariant &accessibilityName, const QVariant &label,
                                   const QString &placeholder)
{
    if (isGiven(accessibilityName))
        return accessibilityName.toString();
    if (isGiven(label))
        return label.toString();
    return placeholder;
}

int FieldRules::inputMethodHints(TextContentType::Value contentType)
{
    Qt::InputMethodHints hints = Qt::ImhNoPredictiveText;
    switch (contentType) {
    case TextContentType::EmailAddress:
        hints |= Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase;
        break;
    case TextContentType::Password:
    case TextContentType::NewPassword:
    case TextContentType::OneTimeCode:
        hints |= Qt::ImhSensitiveData | Qt::ImhNoAutoUppercase;
        break;
    case TextContentType::None:
    case TextContentType::GivenName:
    case TextContentType::FamilyName:
        break;
    }
    return int(hints);
}

bool FieldRules::isKeyboardFocus(Qt::FocusReason reason)
{
    switch (reason) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
        return true;
    default:
        return false;
    }
}

double FieldRules::popupTop(double fieldHeight, double popupHeight, double gap, double roomTop,
                            double roomBottom)
{
    const double under = fieldHeight + gap;
    const double over = -gap - popupHeight;
    const double roomUnder = roomBottom - under;
    // roomTop is negative when there is room above the field. With a field of 40, a gap of 4, a
    // pop-up of 200, roomTop -300 and roomBottom 150, 106 is free under and 296 over, so the top
    // is -204.
    const double roomOver = -gap - roomTop;
    if (popupHeight <= roomUnder || (popupHeight > roomOver && roomUnder >= roomOver))
        return under;
    return over;
}
