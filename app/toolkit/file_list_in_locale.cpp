/*
 * Replaces the displayed text of a file model's size and date columns with text in the default
 * QLocale; other roles and columns pass through.
 */
#include "app/toolkit/file_list_in_locale.h"

#include <QFileSystemModel>
#include <QLocale>

namespace toolkit {

namespace {

// QFileSystemModel's columns.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;

}  // namespace

QVariant FileListInLocale::data(const QModelIndex& index, int role) const
{
    // Null for a source of another type or none; the base class then answers.
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || files == nullptr || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // The file model's functions take its own indexes, not the proxy's.
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
    case SizeColumn:
        // A folder shows no size.
        return files->isDir(file) ? QString() : QLocale().formattedDataSize(files->size(file));
    case DateColumn:
        return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
    default:
        return QIdentityProxyModel::data(index, role);
    }
}

}  // namespace toolkit
