// What the language picker shows and what picking an entry does. The picker keeps no choice of its
// own: it shows the stored one, so it follows a change whoever makes it, and a pick only asks
// LanguageSync to store the new choice.
#pragma once

#include "ViewModels/KeyedListModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <array>

class UserDefaults;

// A language the picker offers, keyed by its tag.
struct LanguagePickerEntry
{
    QString id;
    QString text;

    static std::array<ListRole<LanguagePickerEntry>, 2> roles();
};

class LanguagePickerModel : public QObject
{
    Q_OBJECT
    // The text stored under "appLanguage", "system" when nothing is; kept as stored even when it
    // names no language.
    Q_PROPERTY(QString languageRaw READ languageRaw NOTIFY languageRawChanged)
    // The entry whose tag is languageRaw; -1 when none is.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY languageRawChanged)
    // The stored choice's text for a row that names it; "System default" for a text that names no
    // language, as the texts then follow the system.
    Q_PROPERTY(QString choiceText READ choiceText NOTIFY choiceTextChanged)
    // One entry per language, in AppLanguage's order, with the roles "tag" and "text".
    Q_PROPERTY(KeyedListModelBase *entries READ entries CONSTANT)

public:
    // Reads the suite shared with the widget host, which every text's language is read from, so
    // the picker never shows a choice the texts do not follow.
    explicit LanguagePickerModel(QObject *parent = nullptr);

    QString languageRaw() const { return m_languageRaw; }
    int selectedIndex() const;
    QString choiceText() const;
    KeyedListModel<LanguagePickerEntry> *entries() { return &m_entries; }

    // The user picked the entry of `tag`: hands the language it names (the system choice for any
    // other text) to LanguageSync::choose(). languageRaw follows once the choice is stored.
    Q_INVOKABLE void choose(const QString &tag);

Q_SIGNALS:
    void languageRawChanged();
    void choiceTextChanged();

private:
    void readStoredChoice();
    void updateEntries();

    QPointer<UserDefaults> m_store;
    QString m_languageRaw;
    KeyedListModel<LanguagePickerEntry> m_entries;
};
