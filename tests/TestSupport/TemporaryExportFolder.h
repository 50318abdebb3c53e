// The exported statements of a test in a folder of its own while this stands, so that test
// programs running side by side never write, nor read back, one another's file.
#pragma once

#include "Services/TransactionExportFiles.h"

#include <QString>
#include <QTemporaryDir>

namespace TestSupport {

class TemporaryExportFolder
{
public:
    TemporaryExportFolder()
    {
        TransactionExportFiles::setFolder(m_parent.filePath(QStringLiteral("TransactionExports")));
    }
    ~TemporaryExportFolder() { TransactionExportFiles::setFolder({}); }
    TemporaryExportFolder(const TemporaryExportFolder &) = delete;
    TemporaryExportFolder &operator=(const TemporaryExportFolder &) = delete;

private:
    QTemporaryDir m_parent;
};

} // namespace TestSupport
