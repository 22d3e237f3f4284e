#pragma once
// Paths are kept as the file system spells them (UTF-8 here).

#include <QFile>
#include <QString>

#include <string>

namespace toolkit {

inline QString toPath(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

inline std::string fromPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace toolkit
