#include "Platform/TextPool.h"

#include <QMutex>
#include <QSet>

namespace TextPool {

namespace {

struct Pool
{
    QMutex mutex;
    QSet<QString> texts;
};

Pool &pool()
{
    static Pool shared;
    return shared;
}

} // namespace

QString share(const QString &text)
{
    Pool &shared = pool();
    const QMutexLocker lock(&shared.mutex);
    if (const auto found = shared.texts.constFind(text); found != shared.texts.cend())
        return *found;
    if (shared.texts.size() < capacity)
        shared.texts.insert(text);
    return text;
}

std::optional<QString> share(const std::optional<QString> &text)
{
    return text ? std::optional(share(*text)) : std::nullopt;
}

} // namespace TextPool
