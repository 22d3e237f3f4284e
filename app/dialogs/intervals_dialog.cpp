/*
 * Lays out a fixed-size form of three number boxes and three buttons, and passes plain integers
 * between the boxes and the caller. The caller fills the boxes with prepare(), shows the dialog
 * and reads values() once it was accepted; the boxes themselves are the only store. OK and cancel
 * both close the dialog and differ only in its result, so values() answers after either and the
 * caller must look at the result first.
 */
#include "app/dialogs/intervals_dialog.h"

#include "app/dialogs/dialog_buttons.h"
#include "app/screen_texts.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/fonts.h"
#include "app/toolkit/number_box.h"

#include <QLabel>
#include <QPushButton>

#include <cstddef>
#include <iterator>

namespace {

// In the member order elevenPoint, interGame, beforeFinal: one minute for the first, two minutes
// for each of the others.
constexpr IntervalsDialog::Intervals StandardIntervals{60, 120, 120};

QLabel* makeCaption(QWidget* parent, const char* role, int left, int top, const QStringView& text)
{
    QLabel* label = toolkit::MakeLabel(parent, left, top, text);
    label->setObjectName(QLatin1String(role));
    label->setFont(toolkit::UiFont(16, true));
    label->adjustSize();
    return label;
}

toolkit::NumberBox* makeBox(QWidget* parent, const char* role, int top)
{
    auto* box = new toolkit::NumberBox(parent);
    box->setObjectName(QLatin1String(role));
    box->setGeometry(136, top, 57, 26);
    return box;
}

}  // namespace

IntervalsDialog::IntervalsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("intervalsDialog"));
    setWindowTitle(ui::IntervalsCaption.toString());
    setFont(toolkit::UiFont(16));
    setFixedSize(ClientWidth, ClientHeight);
    setSizeGripEnabled(false);

    elevenPointLabel_ = makeCaption(this, "elevenPointLabel", 24, 22, ui::ElevenPointInterval);
    eightPointNote_ = toolkit::MakeLabel(this, 24, 39, ui::EightPointNote);
    eightPointNote_->setObjectName(QStringLiteral("eightPointNote"));
    eightPointNote_->setFont(toolkit::UiFont(12));
    eightPointNote_->adjustSize();
    elevenPointBox_ = makeBox(this, "elevenPointBox", 16);
    interGameLabel_ = makeCaption(this, "interGameLabel", 24, 54, ui::InterGameInterval);
    interGameBox_ = makeBox(this, "interGameBox", 48);
    beforeFinalLabel_ = makeCaption(this, "beforeFinalLabel", 24, 86, ui::BeforeFinalInterval);
    beforeFinalBox_ = makeBox(this, "beforeFinalBox", 80);

    defaultsButton_ = toolkit::MakeButton(this, "defaultsButton", {224, 16, 97, 30},
                                 ui::RestoreStandardIntervals, toolkit::UiFont(15));
    okButton_ = MakeOkButton(this, {224, 46, 105, 30}, 16);
    cancelButton_ = MakeCancelButton(this, {224, 76, 105, 30}, 15);
    // Enter presses the focused button; anywhere else it presses this one.
    defaultsButton_->setDefault(true);

    // Tab follows this order, not the order of creation that Qt would use by itself. The loop
    // links neighbours, so six widgets take five calls, the first from cancel to OK. All six must
    // exist by now.
    QWidget* const chain[] = {cancelButton_, okButton_,       elevenPointBox_,
                              interGameBox_, beforeFinalBox_, defaultsButton_};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    cancelButton_->setFocus();

    connect(defaultsButton_, &QPushButton::clicked, this, &IntervalsDialog::restoreDefaults);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

IntervalsDialog::~IntervalsDialog() = default;

// Overwrites whatever an earlier, cancelled showing left in the boxes, so one dialog object can be
// shown again and again.
void IntervalsDialog::prepare(int elevenPoint, int interGame, int beforeFinal)
{
    elevenPointBox_->SetValue(elevenPoint);
    interGameBox_->SetValue(interGame);
    beforeFinalBox_->SetValue(beforeFinal);
    cancelButton_->setFocus();
}

IntervalsDialog::Intervals IntervalsDialog::values() const
{
    return {elevenPointBox_->Value(), interGameBox_->Value(), beforeFinalBox_->Value()};
}

// Changes the boxes and nothing else: the standard lengths count only once OK is pressed, and
// cancel still drops them.
void IntervalsDialog::restoreDefaults()
{
    elevenPointBox_->SetValue(StandardIntervals.elevenPoint);
    interGameBox_->SetValue(StandardIntervals.interGame);
    beforeFinalBox_->SetValue(StandardIntervals.beforeFinal);
}
