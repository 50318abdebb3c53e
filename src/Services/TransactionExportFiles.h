// Where exported transaction files are written, and their removal at sign-out.
//
// The folder is private to the user: "TransactionExports" inside the application's folder of the
// user's runtime directory (owner-only, emptied at logout), never a shared temporary directory
// where another account could plant a link or read a statement. The folder is 0700 and must be
// a real directory owned by the user; each file is 0600 and replaced whole, so one file per day
// holds the latest export of that day. A link in the folder's place or at a file's name is
// refused, never followed.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

#include <exception>

class TransactionExportFiles
{
public:
    // A step of writing an export failed; nothing of it was written.
    class WriteError : public std::exception
    {
    public:
        // `reason` is the file system's, for logs; it names no bank data.
        explicit WriteError(QString reason);

        // The sentence for the user.
        static QString description();
        const QString &reason() const { return m_reason; }
        const char *what() const noexcept override;

    private:
        QString m_reason;
        QByteArray m_what;
    };

    // Worked out on first use and kept for the process (the user's runtime directory, else the
    // private fallback Qt makes for it).
    static QString folder();
    // Tests point the folder elsewhere; an empty path returns to the default.
    static void setFolder(const QString &path);

    // "orvanta-transactions-2024-03-05.csv"; an invalid day writes its parts as 0.
    static QString fileName(const QDate &day);

    // Makes the folder when it is missing and writes the bytes as the file of that day, replacing
    // an earlier one. Throws WriteError.
    static QUrl write(const QByteArray &bytes, const QDate &day);

    // Removes the folder with everything in it. A failure is reported, never raised: the sign-out
    // goes on and the files stay.
    static void clearForSignOut();
};
