// The field of the landing screen in which a signed-out user types or pastes the code the
// assistant gave them. A valid code (or a handoff link's code) is kept as the pending handoff
// code, to be redeemed once the user is signed in; nothing is sent from here. What the user
// typed stays in the field until it held a valid code.
//
// Main thread only.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class HandoffCodeEntryViewModel : public QObject
{
    Q_OBJECT
    // Bound to the field: every change the user makes comes through setText().
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(Result result READ result NOTIFY resultChanged)

public:
    enum class Result {
        editing, // typing, or nothing submitted yet
        saved, // the last submission held a valid code, which was kept
        invalid, // the last submission held no valid code
    };
    Q_ENUM(Result)

    // What becomes of a valid, normalised code.
    using Keep = std::function<void(const QString &code)>;

    // The pending code of the shared redeemer's store, replacing any code pending before.
    static void keepAsPendingHandoff(const QString &code);

    explicit HandoffCodeEntryViewModel(Keep keep = &keepAsPendingHandoff,
                                       QObject *parent = nullptr);

    const QString &text() const { return m_text; }
    // A change takes back an `invalid` verdict; a `saved` one stays until the next submission.
    void setText(const QString &text);
    Result result() const { return m_result; }

    Q_INVOKABLE void submit();

Q_SIGNALS:
    void textChanged();
    void resultChanged();

private:
    // True when the text changed.
    bool assignText(const QString &text);
    void setResult(Result result);

    const Keep m_keep;
    QString m_text;
    Result m_result = Result::editing;
};
