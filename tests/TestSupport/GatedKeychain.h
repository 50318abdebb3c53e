// A keychain slow to answer, as a keyring daemon that is starting or waiting for its password:
// every read waits, on the thread that makes it, until the test opens the gate. Writes and
// removals go straight through.
#pragma once

#include "Platform/Keychain.h"
#include "TestSupport/ThreadGate.h"

#include <memory>

namespace TestSupport {

class GatedKeychain final : public Keychain
{
public:
    explicit GatedKeychain(std::shared_ptr<Keychain> items)
        : m_items(std::move(items))
    { }

    ThreadGate &gate() { return m_gate; }

    [[nodiscard]] KeychainReadResult read(const KeychainItem &item) override
    {
        m_gate.pass();
        return m_items->read(item);
    }
    [[nodiscard]] bool write(const KeychainItem &item, const QByteArray &value) override
    {
        return m_items->write(item, value);
    }
    [[nodiscard]] bool remove(const KeychainItem &item) override { return m_items->remove(item); }

private:
    const std::shared_ptr<Keychain> m_items;
    ThreadGate m_gate;
};

} // namespace TestSupport
