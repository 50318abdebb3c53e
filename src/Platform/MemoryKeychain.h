// A keychain that lives in the process's memory: the keychain of tests.
#pragma once

#include "Platform/Keychain.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <mutex>
#include <tuple>

class MemoryKeychain final : public Keychain
{
public:
    MemoryKeychain() = default;

    [[nodiscard]] KeychainReadResult read(const KeychainItem &item) override;
    [[nodiscard]] bool write(const KeychainItem &item, const QByteArray &value) override;
    [[nodiscard]] bool remove(const KeychainItem &item) override;

    // While failing, the keychain behaves like one that cannot be reached: reads fail, writes
    // and removals fail and change nothing.
    void setFailing(bool failing);

private:
    using Key = std::tuple<QString, QString, QString>;

    std::mutex m_mutex;
    std::map<Key, QByteArray> m_items;
    bool m_failing = false;
};
