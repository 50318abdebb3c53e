/*
 * Holds the typed text and the verdict on the last submission. submit() asks HandoffCodeStore for
 * the code in the text: without one only the verdict changes, with one the code goes to m_keep and
 * the field is emptied.
 */
#include "ViewModels/Recurring/HandoffCodeEntryViewModel.h"

#include "Services/HandoffCodeStore.h"
#include "Services/HandoffRedeemer.h"

#include <utility>

void HandoffCodeEntryViewModel::keepAsPendingHandoff(const QString &code)
{
    HandoffRedeemer::shared()->kept().keep(code);
}

HandoffCodeEntryViewModel::HandoffCodeEntryViewModel(Keep keep, QObject *parent)
    : QObject(parent)
    , m_keep(std::move(keep))
{ }

void HandoffCodeEntryViewModel::setText(const QString &text)
{
    // assignText() stands first because it also stores the text; setting the same text again
    // leaves an invalid verdict in place.
    if (assignText(text) && m_result == Result::invalid)
        setResult(Result::editing);
}

void HandoffCodeEntryViewModel::submit()
{
    const std::optional<QString> code = HandoffCodeStore::code(m_text);
    if (!code) {
        setResult(Result::invalid);
        return;
    }
    m_keep(*code);
    // Emptied without setText(), so the verdict moves straight to saved.
    assignText(QString());
    setResult(Result::saved);
}

bool HandoffCodeEntryViewModel::assignText(const QString &text)
{
    if (m_text == text)
        return false;
    m_text = text;
    Q_EMIT textChanged();
    return true;
}

void HandoffCodeEntryViewModel::setResult(Result result)
{
    if (m_result == result)
        return;
    m_result = result;
    Q_EMIT resultChanged();
}
