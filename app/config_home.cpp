#include "app/config_home.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ConfigHome(const QString& xdgConfigHome, const QString& home)
{
    // A folder not made yet is still the user's choice: it is made when first written.
    if (QDir::isAbsolutePath(xdgConfigHome)) {
        const QFileInfo folder(xdgConfigHome);
        if (!folder.exists() || folder.isDir())
            return xdgConfigHome;
    }
    if (QDir::isAbsolutePath(home))
        return QDir(home).filePath(QStringLiteral(".config"));
    return {};
}

QString DocumentsFolder(const QString& home)
{
    if (!QDir::isAbsolutePath(home))
        return {};
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}
