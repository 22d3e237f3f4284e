#pragma once
// The tournament's broker and this court's names on it: where the broker is, TLS with its
// certificate files, the user and password, the tournament's and the court's names. The dialog
// only shows and checks them; the network feature keeps them (the password in the keyring).

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace toolkit {
class Dialogs;
}  // namespace toolkit

class NetworkDialog : public QDialog {
    Q_OBJECT

public:
    struct Values {
        QString broker;
        int port = 1883;
        bool tls = false;
        QString caFile;
        QString certFile;
        QString keyFile;
        QString user;
        QString password;
        QString tournament;
        QString court;
    };

    // `dialogs` answers the file choices and the refusal of a name.
    explicit NetworkDialog(toolkit::Dialogs& dialogs, QWidget* parent = nullptr);
    ~NetworkDialog() override;

    void prepare(const Values& values);
    Values values() const;

    // The desk sets no court of its own: without the court's row the dialog neither shows nor
    // asks for one. Shown unless told.
    void setCourtShown(bool shown);

    QLineEdit* brokerBox() const { return brokerBox_; }
    QSpinBox* portBox() const { return portBox_; }
    QCheckBox* tlsBox() const { return tlsBox_; }
    QLineEdit* caFileBox() const { return caFileBox_; }
    QLineEdit* certFileBox() const { return certFileBox_; }
    QLineEdit* keyFileBox() const { return keyFileBox_; }
    QLineEdit* userBox() const { return userBox_; }
    QLineEdit* passwordBox() const { return passwordBox_; }
    QLineEdit* tournamentBox() const { return tournamentBox_; }
    QLineEdit* courtBox() const { return courtBox_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

    // Why a tournament's or a court's name cannot name a topic level, or empty when it can.
    static QString refusalOf(const QString& name, QStringView caption);

private:
    void tryAccept();
    void chooseFile(QLineEdit* box);
    void showTls();

    toolkit::Dialogs& dialogs_;
    QLineEdit* brokerBox_ = nullptr;
    QSpinBox* portBox_ = nullptr;
    QCheckBox* tlsBox_ = nullptr;
    QLineEdit* caFileBox_ = nullptr;
    QLineEdit* certFileBox_ = nullptr;
    QLineEdit* keyFileBox_ = nullptr;
    QPushButton* caFileButton_ = nullptr;
    QPushButton* certFileButton_ = nullptr;
    QPushButton* keyFileButton_ = nullptr;
    QLineEdit* userBox_ = nullptr;
    QLineEdit* passwordBox_ = nullptr;
    QLineEdit* tournamentBox_ = nullptr;
    QLineEdit* courtBox_ = nullptr;
    QLabel* courtLabel_ = nullptr;
    bool courtShown_ = true;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};
