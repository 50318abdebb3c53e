#include "Platform/TextPool.h"

#include <QByteArray>
#include <QHash>
#include <QMutex>

namespace TextPool {

namespace {

struct Pool
{
    QMutex mutex;
    // Keyed by the UTF-8 bytes, so that a look-up needs only a view of them.
    QHash<QByteArray, SharedText> texts;
};

Pool &pool()
{
    static Pool shared;
    return shared;
}

} // namespace

SharedText share(QUtf8StringView text)
{
    const QByteArray bytes = QByteArray::fromRawData(text.data(), text.size());
    Pool &shared = pool();
    const QMutexLocker lock(&shared.mutex);
    if (const auto found = shared.texts.constFind(bytes); found != shared.texts.cend())
        return *found;
    SharedText made(text.toString());
    if (shared.texts.size() < capacity)
        shared.texts.insert(QByteArray(text.data(), text.size()), made);
    return made;
}

} // namespace TextPool
