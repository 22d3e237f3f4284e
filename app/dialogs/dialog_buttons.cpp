/*
 * Builds the two closing buttons through one toolkit call each, so that dialogs differ only in
 * geometry and font size. Connecting clicked and choosing the default button are left to the
 * dialog that asks for them.
 */
#include "app/dialogs/dialog_buttons.h"

#include "app/pictures/button_glyphs.h"
#include "app/toolkit/controls.h"
#include "app/toolkit/dialogs.h"
#include "app/toolkit/fonts.h"

QPushButton* MakeOkButton(QWidget* parent, const QRect& geometry, int fontPixels)
{
    return toolkit::MakeButton(parent, "okButton", geometry, toolkit::ButtonText(toolkit::Button::Ok),
                               toolkit::UiFont(fontPixels, true), pictures::OkGlyph());
}

QPushButton* MakeCancelButton(QWidget* parent, const QRect& geometry, int fontPixels)
{
    return toolkit::MakeButton(parent, "cancelButton", geometry, toolkit::ButtonText(toolkit::Button::Cancel),
                               toolkit::UiFont(fontPixels), pictures::AbortGlyph());
}
