// A text that many records hold at once, each for the room of one pointer: a QString takes three
// (its block, where its characters start, its length), and a long history holds a dozen texts in
// every transaction, most of them the same few that TextPool keeps. A copy shares the one text;
// the count of its holders is atomic, so copies may live on any thread.
// A default SharedText holds no text. One that holds a text never holds a null QString: a null one
// given is held as the empty text, so that holding nothing and holding "" stay apart.
#pragma once

#include <QExplicitlySharedDataPointer>
#include <QSharedData>
#include <QString>

class SharedText
{
public:
    SharedText() = default;
    explicit SharedText(QString text);

    bool holdsText() const { return bool(m_data); }
    // Only one that holds a text may be read.
    const QString &text() const { return m_data->text; }

    // Equal when both hold no text, or both hold equal texts; the same text held once compares
    // without reading its characters.
    friend bool operator==(const SharedText &left, const SharedText &right)
    {
        if (left.m_data == right.m_data)
            return true;
        return left.m_data && right.m_data && left.m_data->text == right.m_data->text;
    }

private:
    struct Data : QSharedData
    {
        QString text;
    };

    QExplicitlySharedDataPointer<const Data> m_data;
};

static_assert(sizeof(SharedText) == sizeof(void *));
