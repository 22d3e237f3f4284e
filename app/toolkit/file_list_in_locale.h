#pragma once
// The file dialog's list with its sizes and dates in the application's locale. Qt's file model
// writes them in the system's (QLocale::system()), which on a desktop without a Japanese
// system locale reads "1 Jan 2027" in a Japanese program.

#include <QIdentityProxyModel>

namespace toolkit {

class FileListInLocale : public QIdentityProxyModel {
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

}  // namespace toolkit
