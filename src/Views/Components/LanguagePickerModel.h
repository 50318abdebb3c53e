// What the language picker shows and what picking an entry does. The picker keeps no choice of its
// own: it shows the stored one, so it follows a change whoever makes it, and a pick only asks
// LanguageSync to store the new choice.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class UserDefaults;

class LanguagePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // The text stored under "appLanguage", "system" when nothing is; kept as stored even when it
    // names no language.
    Q_PROPERTY(QString languageRaw READ languageRaw NOTIFY languageRawChanged)
    // The entry whose tag is languageRaw; -1 when none is.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY languageRawChanged)
    // One {tag, text} entry per language, in AppLanguage's order.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY entriesChanged)

public:
    // Reads the suite shared with the widget host, which every text's language is read from, so
    // the picker never shows a choice the texts do not follow.
    explicit LanguagePickerModel(QObject *parent = nullptr);

    QString languageRaw() const { return m_languageRaw; }
    int selectedIndex() const;
    QVariantList entries() const;

    // The user picked the entry of `tag`: hands the language it names (the system choice for any
    // other text) to LanguageSync::choose(). languageRaw follows once the choice is stored.
    Q_INVOKABLE void choose(const QString &tag);

Q_SIGNALS:
    void languageRawChanged();
    void entriesChanged();

private:
    void readStoredChoice();

    QPointer<UserDefaults> m_store;
    QString m_languageRaw;
};
