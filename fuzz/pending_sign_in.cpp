// The pending sign-in record: what PendingAuthStore reads back from the preferences, where any
// program of the user's (or an older or newer build) may have left anything under its key.
//
// Input: the stored record's bytes. The store must resume exactly the step the record spells when
// it has not expired, remove a record that has, and leave a record it cannot read where it is; a
// step it resumes must save and load back as itself.
#include "FuzzCheck.h"

#include "Platform/BuildInfo.h"
#include "Platform/JsonText.h"
#include "Platform/UserDefaults.h"
#include "Platform/WireDate.h"
#include "Services/PendingAuthStore.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QString recordKey = u"pendingAuthStep"_s;
const QDateTime now(QDate(2025, 3, 9), QTime(23, 59, 59, 250), Qt::UTC);

// What a record holds when it is one: {"step": {"<case>": {...}}, "expiresAt": <number>}, with
// the case's texts present; other members anywhere are ignored.
struct SpelledRecord
{
    PendingAuthStep step;
    double expiresAt;
};

std::optional<QString> textMember(const nlohmann::json &object, const char *key)
{
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string())
        return std::nullopt;
    return QString::fromStdString(member->get<std::string>());
}

std::optional<SpelledRecord> spelledRecord(const QByteArray &data)
{
    const nlohmann::json record = JsonText::parse(data);
    if (record.is_discarded() || !record.is_object())
        return std::nullopt;
    const auto step = record.find("step");
    const auto expiresAt = record.find("expiresAt");
    if (step == record.end() || expiresAt == record.end() || !expiresAt->is_number()
        || !step->is_object() || step->size() != 1 || !step->begin()->is_object()) {
        return std::nullopt;
    }
    const std::string &caseName = step->begin().key();
    const nlohmann::json &payload = step->begin().value();
    if (caseName == "loginCode") {
        const auto challengeId = textMember(payload, "challengeId");
        const auto sentTo = textMember(payload, "sentTo");
        if (!challengeId || !sentTo)
            return std::nullopt;
        return SpelledRecord {{PendingAuthStep::LoginCode {*challengeId, *sentTo}},
                              expiresAt->get<double>()};
    }
    if (caseName == "verifyEmail") {
        const auto email = textMember(payload, "email");
        if (!email)
            return std::nullopt;
        return SpelledRecord {{PendingAuthStep::VerifyEmail {*email}}, expiresAt->get<double>()};
    }
    return std::nullopt;
}

std::optional<QByteArray> storedRecord()
{
    return UserDefaults::standard()->data(recordKey);
}

void checkSavedAgain(const PendingAuthStep &step)
{
    PendingAuthStore::save(step, now);
    FUZZ_CHECK(PendingAuthStore::load(now) == step);
    const std::optional<QByteArray> saved = storedRecord();
    FUZZ_CHECK(saved.has_value());
    const std::optional<SpelledRecord> record = spelledRecord(*saved);
    FUZZ_CHECK(record && record->step == step);
    FUZZ_CHECK(record->expiresAt
               == WireDate::secondsSinceReferenceDate(now.addDuration(step.lifetime())));
    FUZZ_CHECK(!PendingAuthStore::load(now.addDuration(step.lifetime())));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The preferences of this run only, in a directory that goes with it.
    static QTemporaryDir root;
    FUZZ_CHECK(root.isValid());
    UserDefaults::setStorageRoot(root.path());
    UserDefaults::setShared(UserDefaults::open(QString::fromUtf8(
            BuildInfo::bundleIdentifier.data(), qsizetype(BuildInfo::bundleIdentifier.size()))));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray record(reinterpret_cast<const char *>(data), qsizetype(size));
    FUZZ_CHECK(UserDefaults::standard()->set(recordKey, record));

    const std::optional<PendingAuthStep> step = PendingAuthStore::load(now);
    const std::optional<SpelledRecord> spelled = spelledRecord(record);
    const bool expired
            = spelled && !(spelled->expiresAt > WireDate::secondsSinceReferenceDate(now));
    FUZZ_CHECK(step == (spelled && !expired ? std::optional(spelled->step) : std::nullopt));
    // Only an expired record goes; one that cannot be read stays for the next save to replace.
    FUZZ_CHECK(storedRecord() == (expired ? std::nullopt : std::optional(record)));

    if (step)
        checkSavedAgain(*step);
    return 0;
}
