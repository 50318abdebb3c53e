#include "Views/AttachedScreenReader.h"

#include <QAccessible>
#include <QDebug>
#include <QMetaEnum>
#include <QtGui/private/qguiapplication_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace TestSupport {

namespace {

int attachedReaders = 0;
QStringList spokenLines;
// The text an edit of `object` handed to the reader.
struct Edit
{
    const QObject *object;
    QString text;
};
QList<Edit> heardEdits;
// The description an object had as a reader was told it changed.
QList<Edit> heardDescriptions;

// What the desktop's bridge and a reader ask of an object they hear about.
void read(QAccessibleInterface *node)
{
    if (!node || !node->isValid())
        return;
    node->role();
    node->state();
    node->text(QAccessible::Name);
    node->text(QAccessible::Description);
    node->rect();
}

// What a reader says of the event: where the focus went, and a dialog or an alert that showed.
void say(QAccessible::Event type, QAccessibleInterface *node)
{
    const QString name = node->text(QAccessible::Name);
    if (type == QAccessible::Focus) {
        spokenLines.append(
                u"focus "_s
                + QString::fromLatin1(
                        QMetaEnum::fromType<QAccessible::Role>().valueToKey(node->role()))
                + u": "_s + name);
    } else if (type == QAccessible::ObjectShow && node->role() == QAccessible::Dialog) {
        spokenLines.append(u"dialog: "_s + name);
    } else if (type == QAccessible::ObjectShow && node->role() == QAccessible::AlertMessage) {
        spokenLines.append(u"alert: "_s + name);
    } else if (type == QAccessible::ObjectShow && node->role() == QAccessible::Notification) {
        spokenLines.append(u"notification: "_s + name);
    }
}

// The texts an edit hands to a reader.
void hearEdit(QAccessibleEvent *event)
{
    const auto heard = [event](const QString &text) {
        heardEdits.append({event->object(), text});
    };
    switch (event->type()) {
    case QAccessible::TextInserted:
        heard(static_cast<QAccessibleTextInsertEvent *>(event)->textInserted());
        break;
    case QAccessible::TextRemoved:
        heard(static_cast<QAccessibleTextRemoveEvent *>(event)->textRemoved());
        break;
    case QAccessible::TextUpdated: {
        const auto *update = static_cast<QAccessibleTextUpdateEvent *>(event);
        heard(update->textRemoved());
        heard(update->textInserted());
        break;
    }
    case QAccessible::ValueChanged:
        heard(static_cast<QAccessibleValueChangeEvent *>(event)->value().toString());
        break;
    case QAccessible::DescriptionChanged:
        heardDescriptions.append(
                {event->object(), event->accessibleInterface()->text(QAccessible::Description)});
        break;
    default:
        break;
    }
}

// The desktop's bridge hands a reader a change of value only from an object that has one to read
// (the value interface Qt Quick gives a slider, a spin box, a dial and a scroll bar) or from a
// combo box. Of any other it complains in the log and the reader hears nothing; Qt Quick sends
// such a change for every accessible item that merely declares a property named `value`.
void expectReadableValueChange(QAccessibleEvent *event, QAccessibleInterface *node)
{
    if (event->type() != QAccessible::ValueChanged || node->valueInterface()
        || node->role() == QAccessible::ComboBox)
        return;
    QString object;
    QDebug(&object) << node;
    ADD_FAILURE() << "a change of value came from an object that has no value to read: "
                  << object.toStdString();
}

// The object the event is about, where it stands among its parent's children, and its children:
// what a reader asks next to say where the focus went or what appeared.
void hear(QAccessibleEvent *event)
{
    // The object is gone by now; a reader only forgets it. So is one that an unfinished
    // incubation let go of and that says it hides from inside its destructor: the desktop's
    // bridge only passes on that it stopped showing, and asks nothing of it.
    if (event->type() == QAccessible::ObjectDestroyed || QQmlData::wasDeleted(event->object()))
        return;
    QAccessibleInterface *node = event->accessibleInterface();
    if (!node || !node->isValid())
        return;
    read(node);
    expectReadableValueChange(event, node);
    say(event->type(), node);
    hearEdit(event);
    if (QAccessibleInterface *parent = node->parent()) {
        read(parent);
        parent->indexOfChild(node);
    }
    for (int index = 0; index < node->childCount(); ++index)
        read(node->child(index));
}

QPlatformAccessibility *platformAccessibility()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

} // namespace

AttachedScreenReader::AttachedScreenReader()
{
    if (attachedReaders++ > 0)
        return;
    QAccessible::installUpdateHandler(&hear);
    platformAccessibility()->setActive(true);
}

QStringList AttachedScreenReader::said() const
{
    return spokenLines;
}

QStringList AttachedScreenReader::editsHeard(const QObject *object) const
{
    QStringList texts;
    for (const Edit &edit : std::as_const(heardEdits)) {
        if (edit.object == object)
            texts.append(edit.text);
    }
    return texts;
}

QStringList AttachedScreenReader::descriptionsHeard(const QObject *object) const
{
    QStringList texts;
    for (const Edit &description : std::as_const(heardDescriptions)) {
        if (description.object == object)
            texts.append(description.text);
    }
    return texts;
}

void AttachedScreenReader::forget()
{
    spokenLines.clear();
    heardEdits.clear();
    heardDescriptions.clear();
}

AttachedScreenReader::Absence::Absence()
{
    platformAccessibility()->setActive(false);
}

AttachedScreenReader::Absence::~Absence()
{
    platformAccessibility()->setActive(attachedReaders > 0);
}

AttachedScreenReader::~AttachedScreenReader()
{
    if (--attachedReaders > 0)
        return;
    platformAccessibility()->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    spokenLines.clear();
    heardEdits.clear();
    heardDescriptions.clear();
}

} // namespace TestSupport
