/*
 * Writes a placed widget as a JSON object and reads it back. Both directions rely on the same
 * keys, and the family travels by its name, so toJson() and fromJson() must change together. A
 * widget without a choice has no "entity" key at all.
 */
#include "Widgets/Host/PlacedWidget.h"

using namespace Qt::StringLiterals;

QJsonObject PlacedWidget::toJson() const
{
    QJsonObject object {
            {u"id"_s, id},
            {u"kind"_s, kind},
            {u"family"_s, WidgetFamilies::name(family)},
            {u"x"_s, position.x()},
            {u"y"_s, position.y()},
    };
    if (entity)
        object.insert(u"entity"_s, QJsonObject {{u"id"_s, entity->id}, {u"name"_s, entity->name}});
    return object;
}

std::optional<PlacedWidget> PlacedWidget::fromJson(const QJsonObject &object)
{
    const auto id = object.value(u"id"_s);
    const auto kind = object.value(u"kind"_s);
    const auto family = WidgetFamilies::fromName(object.value(u"family"_s).toString());
    const auto x = object.value(u"x"_s);
    const auto y = object.value(u"y"_s);
    // An empty id is refused like a missing one, whereas the kind only has to be a string.
    if (!id.isString() || id.toString().isEmpty() || !kind.isString() || !family || !x.isDouble()
        || !y.isDouble()) {
        return std::nullopt;
    }
    PlacedWidget placed {id.toString(), kind.toString(), *family, std::nullopt,
                         QPoint(x.toInt(), y.toInt())};
    // An entity that is present but malformed rejects the whole widget; it does not fall back to
    // most at risk.
    if (object.contains(u"entity"_s)) {
        const QJsonObject entity = object.value(u"entity"_s).toObject();
        if (!entity.value(u"id"_s).isString() || !entity.value(u"name"_s).isString())
            return std::nullopt;
        placed.entity = BudgetEntity {entity.value(u"id"_s).toString(),
                                      entity.value(u"name"_s).toString()};
    }
    return placed;
}
