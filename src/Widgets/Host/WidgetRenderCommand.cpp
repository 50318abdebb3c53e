/*
 * Turns the host's command line into one render and carries it out. A caller asks isAsked first,
 * lets parse check the arguments into a command, then calls run, which finds the descriptor, gets
 * an entry from its provider, makes face data of it and has WidgetRenderer draw it. Failures leave
 * a message in `error`, with no command from parse or 1 from run. run does not apply `now` itself:
 * it reads the clock of the provider's environment, so the caller has to set that clock before the
 * descriptors are made.
 */
#include "Widgets/Host/WidgetRenderCommand.h"

#include "Shared/AppLanguage.h"
#include "Widgets/Host/WidgetRenderer.h"

#include <QCommandLineParser>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

// Parsing fails on an option that is not declared, so --gallery stands here although parse never
// reads it.
QCommandLineParser &describe(QCommandLineParser &parser)
{
    parser.addOptions({
            {u"render"_s, u"Draw one entry of the widget KIND to a PNG."_s, u"KIND"_s},
            {u"family"_s, u"small, medium or large."_s, u"F"_s},
            {u"out"_s, u"The PNG file to write."_s, u"file"_s},
            {u"config"_s, u"The id of the budget the budgets widget shows."_s, u"ID"_s},
            {u"preview"_s, u"Draw the gallery's sample instead of loading."_s},
            {u"scheme"_s, u"light or dark."_s, u"scheme"_s},
            {u"now"_s, u"The moment to draw at, as ISO 8601."_s, u"time"_s},
            {u"gallery"_s, u"Open the widget gallery (the host that runs shows its own)."_s},
    });
    parser.addHelpOption();
    return parser;
}

} // namespace

bool WidgetRenderCommand::isAsked(const QStringList &arguments)
{
    // Works on the bare arguments, since the answer is needed before there is an application; the
    // option has to be a word of its own.
    return arguments.contains(u"--render"_s);
}

std::optional<WidgetRenderCommand> WidgetRenderCommand::parse(const QStringList &arguments,
                                                              QString *error)
{
    QCommandLineParser parser;
    describe(parser);
    const auto fail = [&](const QString &message) -> std::optional<WidgetRenderCommand> {
        *error = message;
        return std::nullopt;
    };
    // Unlike process(), parse() neither prints nor exits, so the caller decides how the error is
    // told.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    WidgetRenderCommand command;
    command.kind = parser.value(u"render"_s);
    command.out = parser.value(u"out"_s);
    // An option that was not given has an empty value, so this covers a missing option and an
    // empty one alike.
    if (command.kind.isEmpty() || command.out.isEmpty())
        return fail(u"--render needs a widget kind and --out a file."_s);
    const auto family = WidgetFamilies::fromName(parser.value(u"family"_s));
    if (!family)
        return fail(u"--family must be small, medium or large."_s);
    command.family = *family;
    if (parser.isSet(u"config"_s))
        command.budgetId = parser.value(u"config"_s);
    command.preview = parser.isSet(u"preview"_s);
    const QString scheme = parser.value(u"scheme"_s);
    // Left out, the scheme stays the default, light; the comparison is exact, so "Dark" is
    // refused.
    if (scheme == u"dark"_s)
        command.scheme = Palette::ColorScheme::dark;
    else if (!scheme.isEmpty() && scheme != u"light"_s)
        return fail(u"--scheme must be light or dark."_s);
    if (parser.isSet(u"now"_s)) {
        const QDateTime now = QDateTime::fromString(parser.value(u"now"_s), Qt::ISODate);
        if (!now.isValid())
            return fail(u"--now must be a date and time in ISO 8601."_s);
        command.now = now;
    }
    return command;
}

QCoro::Task<int> WidgetRenderCommand::run(const QList<WidgetDescriptor> &descriptors,
                                          QQmlEngine &engine, QString *error) const
{
    const auto offered = std::find_if(descriptors.cbegin(), descriptors.cend(),
                                      [&](const auto &widget) { return widget.kind == kind; });
    if (offered == descriptors.cend()) {
        *error = u"No widget is called %1."_s.arg(kind);
        co_return 1;
    }
    if (!offered->supports(family)) {
        *error = u"%1 does not come in the %2 size."_s.arg(kind, WidgetFamilies::name(family));
        co_return 1;
    }
    SelectBudgetIntent intent;
    // The command line gives only an id, so it fills both fields of the entity.
    if (budgetId)
        intent.budget = BudgetEntity {*budgetId, *budgetId};
    PelfinEntry entry;
    if (preview) {
        entry = offered->provider->snapshot(true, intent);
    } else {
        QCoro::Task<WidgetTimeline> asked = offered->provider->timeline(intent);
        const WidgetTimeline timeline = co_await asked;
        entry = timeline.entries.front();
    }
    const WidgetEnvironment &environment = offered->provider->environment();
    const QVariantMap face
            = offered->face(entry, {family, environment.now(), scheme, environment.zone()});
    // Redaction is off, so even a sample entry is drawn with its figures plain.
    const QImage image
            = WidgetRenderer::render(engine, *offered, face, family, scheme, false, error);
    // The renderer has already put its reason in `error`.
    if (image.isNull())
        co_return 1;
    if (!image.save(out, "PNG")) {
        *error = u"Could not write %1."_s.arg(out);
        co_return 1;
    }
    co_return 0;
}
