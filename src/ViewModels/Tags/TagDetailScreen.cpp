/*
 * Joins a TagDetailViewModel to the properties a view binds to. When QML makes the screen, the tag
 * and surface are set first and componentComplete() then calls start(), which makes the model and
 * connects its signals; the constructor that takes dependencies calls start() itself. The model's
 * signals lead to changed(), on which the view reads the texts again, while the rows and the phase
 * are kept up to date by rebuildRows() and updateState(). Until the model exists, the getters that
 * read it answer empty or false and the actions do nothing.
 */
#include "ViewModels/Tags/TagDetailScreen.h"

#include "Platform/Decimal.h"
#include "Services/BankingService.h"
#include "Services/CurrencyStore.h"
#include "Services/TagService.h"
#include "Shared/AppLanguage.h"
#include "Shared/AppTranslator.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/WireMoney.h"
#include "ViewModels/ScreenWiring.h"

#include <QLoggingCategory>

#include <cmath>

namespace {

Q_LOGGING_CATEGORY(lcTagDetailScreen, "pelfin.tags.detail")

} // namespace

TagDetailScreen::TagDetailScreen(QObject *parent)
    : QObject(parent)
    , m_currencies(CurrencyStore::shared())
    , m_periods(this)
    , m_rows(this)
    , m_state([this] { load(); })
{ }

TagDetailScreen::TagDetailScreen(TransactionTagRef tag, TagSurface surface,
                                 TagDetailViewModel::Dependencies dependencies,
                                 std::shared_ptr<CurrencyStore> currencies, QObject *parent)
    : QObject(parent)
    , m_tag(std::move(tag))
    , m_surface(surface)
    , m_currencies(std::move(currencies))
    , m_periods(this)
    , m_rows(this)
    , m_state([this] { load(); })
{
    start(std::move(dependencies));
}

TagDetailScreen::~TagDetailScreen() = default;

void TagDetailScreen::setTag(const QVariant &tag)
{
    // The type is matched exactly, without QVariant's conversions. Another type, or an optional
    // that holds nothing, leaves this empty and is refused below.
    std::optional<TransactionTagRef> given;
    if (tag.metaType() == QMetaType::fromType<TransactionTagRef>())
        given = tag.value<TransactionTagRef>();
    else if (tag.metaType() == QMetaType::fromType<std::optional<TransactionTagRef>>())
        given = tag.value<std::optional<TransactionTagRef>>();
    // The model takes its copy of the tag in start(), so a later tag would change the name on show
    // but not the transactions.
    if (m_model || !given) {
        qCWarning(lcTagDetailScreen) << "ignored the tag" << tag;
        return;
    }
    m_tag = *given;
    Q_EMIT setUp();
}

void TagDetailScreen::setSurface(const QString &surface)
{
    const auto known = TagSurface::fromRawValue(surface);
    if (m_model || !known) {
        qCWarning(lcTagDetailScreen) << "ignored the tag surface" << surface;
        return;
    }
    m_surface = *known;
    Q_EMIT setUp();
}

void TagDetailScreen::componentComplete()
{
    // A screen built with its dependencies has already started; starting again would connect the
    // language and currency signals a second time.
    if (!m_model)
        start(ScreenWiring<TagDetailScreen>::dependencies());
}

void TagDetailScreen::start(TagDetailViewModel::Dependencies dependencies)
{
    QList<ChoiceOption> options;
    // The period titles are the same in every language.
    for (const TagPeriod period : TagPeriod::allCases())
        options.append({period.rawValue(), period.rawValue()});
    m_periods.replace(std::move(options));

    m_model = std::make_unique<TagDetailViewModel>(m_tag, m_surface, std::move(dependencies));
    for (const auto signal :
         {&TagDetailViewModel::periodChanged, &TagDetailViewModel::totalChanged,
          &TagDetailViewModel::currencyChanged, &TagDetailViewModel::isLoadingChanged,
          &TagDetailViewModel::hasMoreChanged, &TagDetailViewModel::errorChanged,
          &TagDetailViewModel::transactionsChanged})
        connect(m_model.get(), signal, this, &TagDetailScreen::changed);
    connect(m_model.get(), &TagDetailViewModel::transactionsChanged, this,
            &TagDetailScreen::rebuildRows);
    // Every load and further page ends by saying isLoading, its answer or failure already held;
    // what changes before (another period empties the rows) answers nothing yet.
    connect(m_model.get(), &TagDetailViewModel::isLoadingChanged, this,
            &TagDetailScreen::updateState);
    connect(&m_state, &ScreenState::phaseChanged, this, &TagDetailScreen::changed);
    // The rows are built ahead and held, so a new language or display currency needs them built
    // again. The other texts are made on each read and need only the signal.
    connect(AppTranslator::shared().get(), &AppTranslator::languageRevisionChanged, this, [this] {
        rebuildRows();
        Q_EMIT changed();
    });
    connect(m_currencies.get(), &CurrencyStore::displayCurrencyChanged, this, [this] {
        rebuildRows();
        Q_EMIT changed();
    });
    Q_EMIT changed();
}

QString TagDetailScreen::period() const
{
    return m_model ? m_model->period().rawValue() : QString();
}

bool TagDetailScreen::showsTotals() const
{
    return m_model && m_model->total().has_value();
}

QString TagDetailScreen::magnitudeText(const QString &total) const
{
    // outText() and inText() call this only when showsTotals() is true, so the model and its total
    // exist. The sign is dropped: "-40.00" and "40.00" give the same text.
    return CurrencyFormatting::formatCurrency(WireMoney::readCountingUnreadableAsZero(total).abs(),
                                              m_currencies->displayCurrency(), m_model->currency());
}

QString TagDetailScreen::outText() const
{
    return showsTotals() ? magnitudeText(m_model->total()->totalOut) : QString();
}

QString TagDetailScreen::inText() const
{
    return showsTotals() ? magnitudeText(m_model->total()->totalIn) : QString();
}

QString TagDetailScreen::netText() const
{
    if (!showsTotals())
        return {};
    return CurrencyFormatting::formatSignedCurrency(
            m_model->total()->net(), m_currencies->displayCurrency(), m_model->currency());
}

QString TagDetailScreen::unconvertedNote() const
{
    return m_model ? m_model->unconvertedNoteText() : QString();
}

QString TagDetailScreen::error() const
{
    if (!m_model || m_state.phase() == ScreenState::Phase::Failed)
        return {};
    return m_model->errorText();
}

QString TagDetailScreen::emptyText() const
{
    return m_model ? AppLanguage::localized("No transactions with this tag %1")
                             .arg(m_model->period().phrase())
                   : QString();
}

void TagDetailScreen::updateState()
{
    // Loading is asked about first because load() turns isLoading on before it clears the old
    // error; a failure still held at that moment belongs to the load before.
    if (m_model->isLoading())
        m_state.setAsking();
    else if (const auto &failure = m_model->errorCause())
        m_state.setFailed(*failure);
    else
        m_state.setAnswered(m_model->transactions().isEmpty());
}

bool TagDetailScreen::hasMore() const
{
    return m_model && m_model->hasMore();
}

void TagDetailScreen::load()
{
    // A QCoro task starts at once and runs on when its handle is dropped, so nothing waits here.
    // refresh() awaits the same load for a caller that needs to know its end.
    if (m_model)
        m_model->load();
}

void TagDetailScreen::choosePeriod(const QString &rawValue)
{
    const auto period = TagPeriod::fromRawValue(rawValue);
    // For the period already shown, setPeriod() returns without loading, so going on would leave
    // the state asking with no load to end it.
    if (!period || !m_model || *period == m_model->period())
        return;
    // Told to the state directly: if a load is already running, isLoading stays true through the
    // change of period and raises no signal for updateState().
    m_state.setAsking(ScreenState::Held::Dropped);
    m_model->setPeriod(*period);
}

void TagDetailScreen::loadMore()
{
    if (m_model)
        m_model->loadMore();
}

void TagDetailScreen::replace(const Transaction &transaction)
{
    if (m_model)
        m_model->replace(transaction);
}

void TagDetailScreen::scheduleReload()
{
    if (m_reloadScheduled || !m_model)
        return;
    m_reloadScheduled = true;
    // Queued, so several calls in one turn of the event loop lead to one load. With this object as
    // the context, Qt drops the call if the screen is destroyed first.
    QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before the load begins, so a change that arrives while it runs schedules
                // another one.
                m_reloadScheduled = false;
                // The offset is read when the reload starts, so a further page that arrived since
                // the scheduling is covered too.
                m_model->load(m_model->serverOffset());
            },
            Qt::QueuedConnection);
}

QCoro::Task<> TagDetailScreen::refresh()
{
    if (m_model)
        co_await m_model->load();
}

void TagDetailScreen::rebuildRows()
{
    QList<TagTransactionRow> rows;
    if (m_model) {
        rows.reserve(m_model->transactions().size());
        for (const auto &transaction : m_model->transactions())
            rows.append(TagTransactionRow::from(transaction, m_currencies->displayCurrency()));
    }
    m_rows.replace(std::move(rows));
}
