// Which page of a pager shows: the first whose tag equals the selection, else the first page.
#pragma once

#include <QObject>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class PagedTabSelection : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The index of the selected page among pages tagged `tags`, or -1 without pages. A tag
    // matches only a selection of the same kind of value (numbers compare as numbers); a page
    // without a tag never matches.
    Q_INVOKABLE static int selectedIndex(const QVariantList &tags, const QVariant &selection);
};
