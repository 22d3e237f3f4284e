/*
 * Asks for a number of minutes in a spin box with OK and Cancel. The caller sets the value with
 * prepare, runs the dialog and, if it was accepted, reads minutes; nothing is stored here.
 */
#include "desk/stale_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/toolkit/fonts.h"
#include "desk/board/desk_settings.h"
#include "desk/desk_texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

StaleDialog::StaleDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("staleDialog"));
    setWindowTitle(desk::ui::StaleCaption.toString());
    setFont(toolkit::UiFont(14));
    auto* label = new QLabel(desk::ui::StaleLabel.toString(), this);
    minutesBox_ = new QSpinBox(this);
    minutesBox_->setObjectName(QStringLiteral("minutesBox"));
    // The spin box enforces these limits on typed values and on setValue alike, so minutes() stays
    // within them.
    minutesBox_->setRange(desk::MinStaleMinutes, desk::MaxStaleMinutes);
    minutesBox_->setSuffix(desk::ui::Minutes.toString());
    label->setBuddy(minutesBox_);
    okButton_ = MakeOkButton(this, {0, 0, 90, 30});
    okButton_->setDefault(true);
    cancelButton_ = MakeCancelButton(this, {0, 0, 90, 30});
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(minutesBox_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addLayout(buttons);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

// Needed before each showing of a reused dialog, since a cancelled edit stays in the box. A value
// beyond the range is moved to the nearest limit.
void StaleDialog::prepare(int minutes) { minutesBox_->setValue(minutes); }

int StaleDialog::minutes() const { return minutesBox_->value(); }
