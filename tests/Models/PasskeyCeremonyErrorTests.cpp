/*
 * Pins what the user and the logs learn when a passkey ceremony goes wrong. A PasskeyFailure
 * becomes a PasskeyCeremonyError through from(), which folds a cancellation into the plain
 * cancelled() value and keeps other failures inside a system error. The message is then checked in
 * English and Spanish, with none for a cancellation. The last test calls report() on failures and
 * reads the result from two places, a temporary Qt message handler and a recording error reporter,
 * which both have to be in place before the call.
 */
#include "Models/PasskeyCeremonyError.h"

#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingErrorReporter.h"

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::RecordingErrorReporter;
using FailureKind = PasskeyFailureKind;

namespace {

// Domain and code are fixed, so two failures built here differ just in kind and reason, and an
// inequality between them can be traced to those.
PasskeyFailure failure(PasskeyFailureKind kind, std::optional<QString> reason = std::nullopt)
{
    return {.domain = u"libfido2"_s, .code = -7, .reason = reason, .kind = kind};
}

TEST(PasskeyCeremonyError, ASystemErrorNeverCarriesACancellation)
{
    // The reason is passed in to show that it is dropped: the result must equal the bare
    // cancelled(), which holds no failure.
    EXPECT_EQ(PasskeyCeremonyError::from(failure(FailureKind::cancelled, u"keep alive cancel"_s)),
              PasskeyCeremonyError::cancelled());
    EXPECT_EQ(PasskeyCeremonyError::cancelled().failure(), std::nullopt);

    const PasskeyCeremonyError system = PasskeyCeremonyError::from(failure(FailureKind::noPasskey));
    EXPECT_EQ(system.kind(), PasskeyCeremonyError::Kind::system);
    EXPECT_EQ(system.failure(), failure(FailureKind::noPasskey));
    // Both sides have the kind system, so equality has to look at the failure inside and not stop
    // at the kind.
    EXPECT_FALSE(system == PasskeyCeremonyError::from(failure(FailureKind::other)));
}

// The language tests need a fixture of their own name, because GoogleTest does not allow TEST and
// TEST_F to share a suite name and PasskeyCeremonyError is already used with TEST.
class PasskeyCeremonyMessageTest : public LanguageTest
{
};

TEST_F(PasskeyCeremonyMessageTest, EachErrorTellsTheUserWhatToDoAndACancellationNothing)
{
    const auto system = [](FailureKind kind) {
        return PasskeyCeremonyError::from(failure(kind));
    };
    // Expected twice: for failed() and for a system failure of kind other, which has nothing more
    // exact to tell the user.
    const QString securityKeyEnglish = u"We could not use a passkey on this device. Check that "
                                       "your security key is plugged in and try again."_s;
    const QString securityKeySpanish = u"No pudimos usar una llave de acceso en este dispositivo. "
                                       "Comprueba que tu llave de seguridad esté conectada y "
                                       "vuelve a intentarlo."_s;
    // An empty optional in the language columns means that message() must return nothing at all,
    // not an empty text.
    const struct
    {
        const char *name;
        PasskeyCeremonyError error;
        std::optional<QString> english;
        std::optional<QString> spanish;
    } cases[] = {
            {"cancelled", PasskeyCeremonyError::cancelled(), std::nullopt, std::nullopt},
            {"malformed options", PasskeyCeremonyError::malformedOptions(),
             u"Something went wrong. Please try again."_s,
             u"Algo salió mal. Vuelve a intentarlo."_s},
            {"failed", PasskeyCeremonyError::failed(), securityKeyEnglish, securityKeySpanish},
            {"not linked", system(FailureKind::notLinked),
             u"This app is not linked to the site yet. Try again later, or update the app."_s,
             u"Esta app todavía no está vinculada al sitio. Vuelve a intentarlo más tarde o "
             "actualiza la app."_s},
            {"no passkey", system(FailureKind::noPasskey),
             u"There is no passkey for this site on this device."_s,
             u"No hay ninguna llave de acceso para este sitio en este dispositivo."_s},
            {"already has a passkey", system(FailureKind::alreadyHasPasskey),
             u"This device already has a passkey for this account."_s,
             u"Este dispositivo ya tiene una llave de acceso para esta cuenta."_s},
            {"not interactive", system(FailureKind::notInteractive),
             u"The passkey sheet could not open. Bring the app to the front and try again."_s,
             u"No se pudo abrir la ventana de la llave de acceso. Trae la app al frente y vuelve "
             "a intentarlo."_s},
            {"not handled", system(FailureKind::notHandled),
             u"This device did not act on the passkey request. Try again."_s,
             u"Este dispositivo no respondió a la solicitud de la llave de acceso. Vuelve a "
             "intentarlo."_s},
            {"invalid response", system(FailureKind::invalidResponse),
             u"This device sent back a passkey answer we could not read. Try again."_s,
             u"Este dispositivo devolvió una respuesta de llave de acceso que no pudimos leer. "
             "Vuelve a intentarlo."_s},
            {"other", system(FailureKind::other), securityKeyEnglish, securityKeySpanish},
    };
    for (const auto &[name, error, english, spanish] : cases) {
        SCOPED_TRACE(name);
        // One error object is asked in both languages, so a message fixed when the error was made
        // would fail the second comparison.
        storeChoice(u"en"_s);
        EXPECT_EQ(error.message(), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(error.message(), spanish);
    }
}

// Collects what is logged to one category at critical level while it exists.
class CriticalLogCapture
{
public:
    // The handler goes live in the initializer list, before the statics are set. A message
    // arriving in between is dropped by the null check in handle(), and s_category is set before
    // s_lines so that a non-null s_lines comes with a category to compare. The category pointer is
    // kept, not its text, so it must outlive the capture, as a string literal does.
    explicit CriticalLogCapture(const char *category)
        : m_previous(qInstallMessageHandler(&CriticalLogCapture::handle))
    {
        s_category = category;
        s_lines = &m_lines;
    }
    ~CriticalLogCapture()
    {
        // The old handler comes back first, then the pointer is cleared, because m_lines is
        // destroyed right after this body and handle() must not append to it.
        qInstallMessageHandler(m_previous);
        s_lines = nullptr;
    }
    // A copy would put the old handler back a second time, while s_lines would still point at the
    // list of the first object.
    CriticalLogCapture(const CriticalLogCapture &) = delete;
    CriticalLogCapture &operator=(const CriticalLogCapture &) = delete;

    const QStringList &lines() const { return m_lines; }

private:
    // Static because qInstallMessageHandler takes a plain function pointer, which is also why the
    // target list is reached through statics. Messages of another type or category are swallowed
    // and not passed on to the previous handler. qstrcmp compares the text of the category, not
    // its address.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtCriticalMsg && s_lines && qstrcmp(context.category, s_category) == 0)
            s_lines->append(message);
    }

    // Shared by the whole class, so one capture may exist at a time: a second would redirect the
    // lines, and its end would leave the first with a null target.
    static inline const char *s_category = nullptr;
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous;
};

TEST(PasskeyFailure, AFailureIsLoggedAndReportedOnceAndACancellationNeither)
{
    const struct
    {
        const char *name;
        PasskeyFailure failure;
        // The text expected in both the log and the report, or nullopt when neither may receive
        // anything. Code 1004 in pelfin.passkey without a reason gives "domain=pelfin.passkey
        // code=1004 reason=none", so a missing reason is spelled out as "none".
        std::optional<QString> facts;
    } cases[] = {
            {"a cancellation, whatever its reason",
             failure(FailureKind::cancelled, u"associated"_s), std::nullopt},
            {"a reason", failure(FailureKind::noPasskey, u"no credentials"_s),
             u"domain=libfido2 code=-7 reason=no credentials"_s},
            {"no reason",
             {.domain = u"pelfin.passkey"_s, .code = 1004, .kind = FailureKind::other},
             u"domain=pelfin.passkey code=1004 reason=none"_s},
    };
    for (const auto &[name, passkeyFailure, facts] : cases) {
        SCOPED_TRACE(name);
        // Recorder and log capture are made anew for each case, so the counts below start at zero
        // and nothing carries over from the case before.
        const RecordingErrorReporter::Installation recording;
        const CriticalLogCapture log("pelfin.passkey");

        passkeyFailure.report();

        const auto &captures = recording.reporter().captures;
        if (!facts) {
            EXPECT_TRUE(log.lines().isEmpty());
            EXPECT_TRUE(captures.isEmpty());
            continue;
        }
        EXPECT_EQ(log.lines(), QStringList {u"Passkey failed: "_s + *facts});
        // Stops the test if nothing was captured, since captures[0] would then be out of range.
        ASSERT_EQ(captures.size(), 1);
        // The message is the same for both reported failures. What tells them apart travels in the
        // "passkey" context, as the very text that was logged.
        EXPECT_EQ(captures[0].message, u"Passkey ceremony failed"_s);
        EXPECT_EQ(captures[0].scope.contexts,
                  (QMap<QString, QVariantMap> {{u"passkey"_s, {{u"value"_s, *facts}}}}));
    }
}

} // namespace
