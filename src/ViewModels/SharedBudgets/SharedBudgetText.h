// Text rules the shared-budget models share: trimming what the user typed, counting characters
// as a reader does, and showing the service's decimal text for editing.
#pragma once

#include <QLocale>
#include <QString>

// Without the spaces and tabs at either end; line breaks stay.
QString trimmedSpacesAndTabs(const QString &text);

// User-perceived characters (grapheme clusters).
int graphemeCount(const QString &text);

// The service's plain decimal text as the locale writes it, without grouping and with at most two
// fraction digits; text that is not a number, or that the locale cannot write, is given back.
QString editableDecimalText(const QString &decimalText, const QLocale &locale);
