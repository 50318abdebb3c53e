// The push registration last sent: JSON kept in the preferences, which another program of the user,
// or an older or newer build, may have written.
//
// Input: the stored bytes. What reads writes back as JSON that reads as the same registration, so
// a registration read once is remembered as it was.
#include "FuzzCheck.h"

#include "Services/SentRegistration.h"

#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView stored(data, qsizetype(size));
    const std::optional<SentRegistration> registration = SentRegistration::fromJson(stored);
    if (!registration)
        return 0;
    FUZZ_CHECK(registration->sentAt.isValid());
    const std::optional<SentRegistration> reread
            = SentRegistration::fromJson(registration->toJson());
    FUZZ_CHECK(reread == registration);
    return 0;
}
