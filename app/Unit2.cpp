/*
 * Builds a small fixed dialog with three number boxes and moves three numbers in and out of it. A
 * caller runs Prepare, shows the dialog and reads Values only after OK, because Cancel leaves the
 * edited numbers in the boxes. The standard button changes the boxes and nothing else, so its
 * numbers too count only once OK is pressed.
 */
#include "app/Unit2.h"

#include "app/controls.h"
#include "app/pictures/button_glyphs.h"
#include "app/pictures/fonts.h"
#include "app/screen_texts.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/number_box.h"

#include <QLabel>
#include <QPushButton>

#include <cstddef>
#include <iterator>

namespace {

// In the field order of Intervals: 60 for elevenPoint, 120 for interGame, 120 for beforeFinal.
constexpr TForm2::Intervals StandardIntervals{60, 120, 120};

QLabel* makeCaption(QWidget* parent, int left, int top, const QStringView& text)
{
    QLabel* label = MakeLabel(parent, left, top, text);
    label->setFont(UiFont(16, true));
    // Must follow setFont, as the size is measured from the text in the bold font.
    label->adjustSize();
    return label;
}

toolkit::NumberBox* makeBox(QWidget* parent, int top)
{
    auto* box = new toolkit::NumberBox(parent);
    // The three boxes lie 32 pixels apart (tops 16, 48, 80); each caption starts 6 pixels below
    // its box's top, as 22 against 16.
    box->setGeometry(136, top, 57, 26);
    return box;
}

}  // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(ui::IntervalsCaption.toString());
    setFont(UiFont(16));
    setFixedSize(ClientWidth, ClientHeight);
    setSizeGripEnabled(false);

    Label1 = makeCaption(this, 24, 22, ui::ElevenPointInterval);
    SpinEdit1 = makeBox(this, 16);
    Label2 = makeCaption(this, 24, 54, ui::InterGameInterval);
    SpinEdit2 = makeBox(this, 48);
    Label3 = makeCaption(this, 24, 86, ui::BeforeFinalInterval);
    SpinEdit3 = makeBox(this, 80);

    BitBtnStandard = MakeButton(this, {224, 16, 97, 30}, ui::RestoreStandardIntervals,
                                UiFont(15));
    BitBtnOK = MakeButton(this, {224, 46, 105, 30}, toolkit::ButtonText(toolkit::Button::Ok),
                          UiFont(16, true), pictures::OkGlyph());
    BitBtnCancel = MakeButton(this, {224, 76, 105, 30},
                              toolkit::ButtonText(toolkit::Button::Cancel), UiFont(15),
                              pictures::AbortGlyph());
    // Enter presses the focused button; anywhere else it presses this one.
    BitBtnStandard->setDefault(true);

    QWidget* const chain[] = {BitBtnCancel, BitBtnOK, SpinEdit1, SpinEdit2, SpinEdit3,
                              BitBtnStandard};
    // Each pass links a widget to the one before it, so the loop starts at 1.
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    BitBtnCancel->setFocus();

    connect(BitBtnStandard, &QPushButton::clicked, this, &TForm2::BitBtnStandardClick);
    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TForm2::~TForm2() = default;

void TForm2::Prepare(int elevenPoint, int interGame, int beforeFinal)
{
    SpinEdit1->SetValue(elevenPoint);
    SpinEdit2->SetValue(interGame);
    SpinEdit3->SetValue(beforeFinal);
    // Repeated on each call, because a reused dialog would otherwise keep the focus where the last
    // showing left it.
    BitBtnCancel->setFocus();
}

TForm2::Intervals TForm2::Values() const
{
    return {SpinEdit1->Value(), SpinEdit2->Value(), SpinEdit3->Value()};
}

void TForm2::BitBtnStandardClick()
{
    SpinEdit1->SetValue(StandardIntervals.elevenPoint);
    SpinEdit2->SetValue(StandardIntervals.interGame);
    SpinEdit3->SetValue(StandardIntervals.beforeFinal);
}
