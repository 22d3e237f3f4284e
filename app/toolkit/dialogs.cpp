/*
 * Composes the program's stock message boxes with their Japanese wording and hands each one to the
 * virtual Show(), which puts it on screen. Confirm() reduces the chosen button to a bool, while
 * the warning and error boxes offer OK alone and drop the answer.
 */
#include "app/toolkit/dialogs.h"

#include <QGuiApplication>

namespace toolkit {

namespace {

// The platform's error box carries the application's title.
QString ErrorCaption() { return QGuiApplication::applicationDisplayName(); }

}  // namespace

bool Dialogs::Confirm(const QString& text, Button defaultButton, const QString& detail)
{
    return Show({Icon::Question, QStringLiteral("確認"), text, {Button::Ok, Button::Cancel},
                 defaultButton, detail})
        == Button::Ok;
}

void Dialogs::Warn(const QString& text)
{
    Show({Icon::Warning, QStringLiteral("警告"), text, {Button::Ok}, Button::Ok});
}

void Dialogs::CannotOpen(const QString& path)
{
    Show({Icon::Error, ErrorCaption(), CannotOpenText(path), {Button::Ok}, Button::Ok});
}

void Dialogs::CannotCreate(const QString& path)
{
    Show({Icon::Error, ErrorCaption(), CannotCreateText(path), {Button::Ok}, Button::Ok});
}

QString CannotOpenText(const QString& path)
{
    // The path is put in once and not searched again, so a path that itself contains "%1" shows
    // unchanged.
    return QStringLiteral("ファイル %1 は開けません").arg(path);
}

QString CannotCreateText(const QString& path)
{
    return QStringLiteral("ファイル %1 を作成できません").arg(path);
}

QString ButtonText(Button button)
{
    return button == Button::Ok ? QStringLiteral("OK") : QStringLiteral("キャンセル");
}

}  // namespace toolkit
