#include "Views/Components/PagedTabSelection.h"

#include <QMetaType>

#include <algorithm>

namespace {

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// QVariant converts between kinds to compare ("2" equals 2); a page's tag must be of the
// selection's kind. Numbers are one kind, since QML hands a whole number over as an int or a
// double depending on where it came from.
bool tagMatches(const QVariant &tag, const QVariant &selection)
{
    if (!tag.isValid())
        return false;
    const bool sameKind
            = tag.metaType() == selection.metaType() || (isNumber(tag) && isNumber(selection));
    return sameKind && tag == selection;
}

} // namespace

int PagedTabSelection::selectedIndex(const QVariantList &tags, const QVariant &selection)
{
    if (tags.isEmpty())
        return -1;
    const auto match = std::find_if(tags.cbegin(), tags.cend(), [&selection](const QVariant &tag) {
        return tagMatches(tag, selection);
    });
    return match == tags.cend() ? 0 : int(std::distance(tags.cbegin(), match));
}
