/*
 * Builds a form of labelled rows for a broker connection and moves a Values struct in and out of
 * it. The caller runs prepare(), shows the dialog and reads values() after it was accepted. The OK
 * button goes through tryAccept(), which closes the dialog only if no broker is given or the names
 * pass refusalOf(). Two switches shape the form: the TLS check box enables the certificate rows
 * through showTls(), and setCourtShown() takes the court's row out of both the view and the check.
 */
#include "app/dialogs/network_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/screen_texts.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/cp932_validator.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/fonts.h"
#include "network/topic_name.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

constexpr int LabelLeft = 16;
constexpr int BoxLeft = 170;
constexpr int BoxWidth = 260;
constexpr int RowHeight = 32;

// Places row `row` at 14 + row * 32, so row 3 starts at 110 and its label at 114. The label is not
// returned; its buddy is the only link from it to the box.
QLineEdit* makeBox(QWidget* parent, const char* role, QStringView caption, int row, int width = BoxWidth)
{
    const int top = 14 + row * RowHeight;
    QLabel* label = toolkit::MakeLabel(parent, LabelLeft, top + 4, caption);
    label->adjustSize();
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(role));
    box->setGeometry(BoxLeft, top, width, 26);
    label->setBuddy(box);
    return box;
}

}  // namespace

NetworkDialog::NetworkDialog(toolkit::Dialogs& dialogs, QWidget* parent) : QDialog(parent), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("networkDialog"));
    setWindowTitle(ui::NetworkCaption.toString());
    setFont(toolkit::UiFont(14));
    // 14 + 11 * 32 + 56 = 422 pixels high. The size must be fixed before the buttons are made,
    // because they are placed from height() and width().
    setFixedSize(482, 14 + 11 * RowHeight + 56);
    setSizeGripEnabled(false);

    brokerBox_ = makeBox(this, "brokerBox", ui::BrokerCaption, 0);
    QLabel* portLabel = toolkit::MakeLabel(this, LabelLeft, 14 + RowHeight + 4, ui::PortCaption);
    portLabel->adjustSize();
    portBox_ = new QSpinBox(this);
    portBox_->setObjectName(QStringLiteral("portBox"));
    portBox_->setRange(1, 65535);
    portBox_->setGeometry(BoxLeft, 14 + RowHeight, 100, 26);
    portLabel->setBuddy(portBox_);
    tlsBox_ = new QCheckBox(ui::TlsCaption.toString(), this);
    tlsBox_->setObjectName(QStringLiteral("tlsBox"));
    tlsBox_->setGeometry(BoxLeft, 14 + 2 * RowHeight, BoxWidth, 26);
    caFileBox_ = makeBox(this, "caFileBox", ui::CaFileCaption, 3, BoxWidth - 40);
    certFileBox_ = makeBox(this, "certFileBox", ui::CertFileCaption, 4, BoxWidth - 40);
    keyFileBox_ = makeBox(this, "keyFileBox", ui::KeyFileCaption, 5, BoxWidth - 40);
    // Puts a button beside a file box, at that box's own y, so the box must have its geometry
    // already. The box ends at 170 + 220 = 390 and the button starts at 396. The box is captured
    // by value because the click comes long after this lambda's call has ended.
    const auto browse = [this](QLineEdit* box, const char* role) {
        auto* button = new QPushButton(ui::BrowseFile.toString(), this);
        button->setObjectName(QLatin1String(role));
        button->setGeometry(BoxLeft + BoxWidth - 34, box->y(), 34, 26);
        connect(button, &QPushButton::clicked, this, [this, box] { chooseFile(box); });
        return button;
    };
    caFileButton_ = browse(caFileBox_, "caFileButton");
    certFileButton_ = browse(certFileBox_, "certFileButton");
    keyFileButton_ = browse(keyFileBox_, "keyFileButton");
    userBox_ = makeBox(this, "userBox", ui::UserCaption, 6);
    passwordBox_ = makeBox(this, "passwordBox", ui::PasswordCaption, 7);
    passwordBox_->setEchoMode(QLineEdit::Password);
    tournamentBox_ = makeBox(this, "tournamentBox", ui::TournamentCaption, 8);
    courtBox_ = makeBox(this, "courtBox", ui::CourtNameCaption, 9);
    // makeBox() gives back only the box, so the court's label is found through its buddy;
    // setCourtShown() needs it to hide the whole row.
    for (QLabel* label : findChildren<QLabel*>()) {
        if (label->buddy() == courtBox_)
            courtLabel_ = label;
    }
    // Topic names are at most 64 bytes of UTF-8.
    tournamentBox_->setMaxLength(21);
    // The limit counts UTF-16 units, each at most 3 bytes in UTF-8: 21 units give at most 63
    // bytes, while 22 could give 66.
    courtBox_->setMaxLength(21);
    toolkit::RefuseUnstorable(tournamentBox_);
    toolkit::RefuseUnstorable(courtBox_);
    toolkit::RefuseUnstorable(userBox_);
    toolkit::RefuseUnstorable(brokerBox_);
    QLabel* hint = toolkit::MakeLabel(this, LabelLeft, 14 + 10 * RowHeight + 4, ui::NetworkHint);
    hint->adjustSize();

    const int buttons = height() - 44;
    okButton_ = MakeOkButton(this, {width() - 206, buttons, 90, 30});
    cancelButton_ = MakeCancelButton(this, {width() - 106, buttons, 90, 30});
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &NetworkDialog::tryAccept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(tlsBox_, &QCheckBox::toggled, this, &NetworkDialog::showTls);
}

NetworkDialog::~NetworkDialog() = default;

void NetworkDialog::prepare(const Values& values)
{
    brokerBox_->setText(values.broker);
    // The spin box brings the port into 1..65535, so a 0 is shown, and later read, as 1.
    portBox_->setValue(values.port);
    tlsBox_->setChecked(values.tls);
    caFileBox_->setText(values.caFile);
    certFileBox_->setText(values.certFile);
    keyFileBox_->setText(values.keyFile);
    userBox_->setText(values.user);
    passwordBox_->setText(values.password);
    tournamentBox_->setText(values.tournament);
    courtBox_->setText(values.court);
    // The check box sends toggled only when its state changes; called directly, this also sets the
    // file rows when the new state equals the old one.
    showTls();
    brokerBox_->setFocus();
    brokerBox_->selectAll();
}

// Broker and user lose blanks at their ends; the password, the paths and the two names come back
// exactly as typed. Disabled file boxes and a hidden court box are read too, so the caller has to
// heed `tls` and its own choice about the court.
NetworkDialog::Values NetworkDialog::values() const
{
    return {brokerBox_->text().trimmed(), portBox_->value(), tlsBox_->isChecked(), caFileBox_->text(),
            certFileBox_->text(), keyFileBox_->text(), userBox_->text().trimmed(), passwordBox_->text(),
            tournamentBox_->text(), courtBox_->text()};
}

QString NetworkDialog::refusalOf(const QString& name, QStringView caption)
{
    // The captions serve as field labels, so the full-width colon is taken off before the name
    // goes into a sentence.
    const QString label = caption.toString().remove(QStringLiteral("："));
    if (name.isEmpty())
        return ui::NameMissing.toString().arg(label);
    if (!network::IsTopicName(name.toStdString()))
        return ui::NameRefused.toString().arg(label);
    return {};
}

// Stops at the first name refused: warns, puts the focus on its box and leaves the dialog open. A
// broker of blanks only counts as none, as it does in values(), and then the names are not
// checked.
void NetworkDialog::tryAccept()
{
    // Without a broker nothing else is needed: the network is off.
    if (!brokerBox_->text().trimmed().isEmpty()) {
        for (const auto& [box, caption] : {std::pair{tournamentBox_, ui::TournamentCaption},
                                           std::pair{courtBox_, ui::CourtNameCaption}}) {
            if (box == courtBox_ && !courtShown_)
                continue;
            const QString why = refusalOf(box->text(), caption);
            if (!why.isEmpty()) {
                dialogs_.Warn(why);
                box->setFocus();
                return;
            }
        }
    }
    accept();
}

// The flag is kept because isVisible() is also false while the dialog itself is hidden. Hiding the
// row keeps its text.
void NetworkDialog::setCourtShown(bool shown)
{
    courtShown_ = shown;
    courtBox_->setVisible(shown);
    courtLabel_->setVisible(shown);
}

void NetworkDialog::chooseFile(QLineEdit* box)
{
    toolkit::FileDialogOptions options;
    // Starts in the folder of the file named now: "/a/b/ca.pem" gives "/a/b". An empty box leaves
    // the folder open, and without a choice the box keeps its text.
    options.folder = box->text().isEmpty() ? QString() : QFileInfo(box->text()).absolutePath();
    options.filters = {{ui::CertificateFiles.toString(), QStringLiteral("*.crt;*.pem;*.key")}};
    options.acceptMissingFile = false;
    if (const auto choice = dialogs_.OpenFile(options))
        box->setText(choice->path);
}

// Disabling keeps the paths, so turning TLS off and on again loses nothing.
void NetworkDialog::showTls()
{
    const bool tls = tlsBox_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{caFileBox_, certFileBox_, keyFileBox_, caFileButton_,
                                                      certFileButton_, keyFileButton_})
        w->setEnabled(tls);
}
