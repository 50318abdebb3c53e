// The paging of the what's-new sheet: which page shows, whether the bottom button moves on
// ("Next") or closes ("Done"), and whether the "2 of 3" indicator shows: only with two pages or
// more.
#pragma once

#include <QObject>

class WhatsNewPages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY pagingChanged)
    Q_PROPERTY(int index READ index NOTIFY pagingChanged)
    // Whether index names one of the pages.
    Q_PROPERTY(bool isOnPage READ isOnPage NOTIFY pagingChanged)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY pagingChanged)
    Q_PROPERTY(bool showsIndicator READ showsIndicator NOTIFY pagingChanged)

public:
    explicit WhatsNewPages(QObject *parent = nullptr);

    int count() const { return m_count; }
    void setCount(int count);
    int index() const { return m_index; }
    bool isOnPage() const { return m_index >= 0 && m_index < m_count; }
    bool hasNextPage() const { return m_index < m_count - 1; }
    bool showsIndicator() const { return m_count >= 2; }

    // The bottom button: moves to the next page and gives true, or gives false on the last page
    // (and beyond the pages), where the sheet closes.
    Q_INVOKABLE bool advance();

Q_SIGNALS:
    void pagingChanged();

private:
    int m_count = 0;
    int m_index = 0;
};
