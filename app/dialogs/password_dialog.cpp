/*
 * Asks for one password in a masked box. The caller runs prepare(), shows the dialog and, if it
 * was accepted, takes password() exactly as typed; cancel does not empty the box.
 */
#include "app/dialogs/password_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/screen_texts.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

PasswordDialog::PasswordDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("passwordDialog"));
    setWindowTitle(ui::AskPasswordCaption.toString());
    setFont(toolkit::UiFont(14));
    setFixedSize(402, 130);
    setSizeGripEnabled(false);
    question_ = toolkit::MakeLabel(this, 16, 16);
    question_->setObjectName(QStringLiteral("questionLabel"));
    // The label is made without text, so its width is fixed here rather than fitted to the
    // question that prepare() sets later.
    question_->setFixedWidth(370);
    passwordBox_ = new QLineEdit(this);
    passwordBox_->setObjectName(QStringLiteral("passwordBox"));
    passwordBox_->setGeometry(16, 44, 370, 26);
    passwordBox_->setEchoMode(QLineEdit::Password);
    okButton_ = MakeOkButton(this, {196, 84, 90, 30});
    cancelButton_ = MakeCancelButton(this, {296, 84, 90, 30});
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void PasswordDialog::prepare(const QString& user, const QString& broker)
{
    // Both arguments go into one arg() call, which fills the places in a single pass: a user name
    // containing "%2" stays as it is.
    question_->setText(ui::AskPassword.toString().arg(user, broker));
    passwordBox_->clear();
    passwordBox_->setFocus();
}

QString PasswordDialog::password() const { return passwordBox_->text(); }
