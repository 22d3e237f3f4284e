/*
 * Edits three short texts in line boxes and converts them at the edges: prepare() turns stored
 * bytes into shown text, texts() turns the boxes' content back into bytes. The caller runs
 * prepare(), shows the dialog and reads texts() when it closes with OK. Cancel leaves the typed
 * text in the boxes until the next prepare() replaces it.
 */
#include "app/dialogs/match_info_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/screen_texts.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/cp932_validator.h"
#include "app/toolkit/fonts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Long enough for a venue's court name or a full name with its association.
constexpr int MaxLength = 40;

// Makes one row, the caption 4 pixels below the box's top: for top 50 the label sits at 54. Only
// the box is returned; the label lives on as a child of `parent`.
QLineEdit* makeBox(QWidget* parent, const char* role, const char* labelRole, QStringView caption, int top)
{
    QLabel* label = toolkit::MakeLabel(parent, 16, top + 4, caption);
    label->setObjectName(QLatin1String(labelRole));
    label->adjustSize();
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(role));
    box->setGeometry(156, top, 230, 26);
    box->setMaxLength(MaxLength);
    toolkit::RefuseUnstorable(box);
    label->setBuddy(box);
    return box;
}

}  // namespace

MatchInfoDialog::MatchInfoDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("matchInfoDialog"));
    setWindowTitle(ui::MatchInfoCaption.toString());
    setFont(toolkit::UiFont(14));
    setFixedSize(402, 170);
    setSizeGripEnabled(false);

    courtBox_ = makeBox(this, "courtBox", "courtLabel", ui::CourtCaption, 16);
    umpireBox_ = makeBox(this, "umpireBox", "umpireLabel", ui::UmpireCaption, 50);
    serviceJudgeBox_ = makeBox(this, "serviceJudgeBox", "serviceJudgeLabel", ui::ServiceJudgeCaption, 84);

    okButton_ = MakeOkButton(this, {196, 124, 90, 30});
    cancelButton_ = MakeCancelButton(this, {296, 124, 90, 30});
    okButton_->setDefault(true);

    setTabOrder(courtBox_, umpireBox_);
    setTabOrder(umpireBox_, serviceJudgeBox_);
    setTabOrder(serviceJudgeBox_, okButton_);
    setTabOrder(okButton_, cancelButton_);

    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

MatchInfoDialog::~MatchInfoDialog() = default;

void MatchInfoDialog::prepare(const Texts& texts)
{
    // QLineEdit cuts a text to MaxLength as it is set, so a longer one is already shortened when
    // texts() reads it.
    courtBox_->setText(toolkit::FieldShown(texts.court));
    umpireBox_->setText(toolkit::FieldShown(texts.umpire));
    serviceJudgeBox_->setText(toolkit::FieldShown(texts.serviceJudge));
    courtBox_->setFocus();
    // Focus given from code does not select the content; selected, the old court is replaced by
    // the first key typed.
    courtBox_->selectAll();
}

MatchInfoDialog::Texts MatchInfoDialog::texts() const
{
    return {toolkit::BytesOf(courtBox_->text()), toolkit::BytesOf(umpireBox_->text()),
            toolkit::BytesOf(serviceJudgeBox_->text())};
}
