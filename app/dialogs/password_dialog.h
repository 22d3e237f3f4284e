#pragma once
// The broker's password, asked at the start when no keyring keeps it: kept in memory only.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class PasswordDialog : public QDialog {
    Q_OBJECT

public:
    explicit PasswordDialog(QWidget* parent = nullptr);

    // Before each showing: whose password is asked, the box empty.
    void prepare(const QString& user, const QString& broker);
    QString password() const;

    QLineEdit* passwordBox() const { return passwordBox_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

private:
    QLabel* question_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
