#pragma once
// Text as the tests write it (UTF-8 literals) in the forms the program uses, and typing as the
// umpire does it.

#include "text/cp932.h"

#include <QString>
#include <QTest>
#include <QWidget>

#include <string>

namespace testsupport {

// The CP932 bytes of a text, as the logic and the files hold it.
inline std::string Sjis(const char8_t* text)
{
    return *cp932::encode(QString::fromUtf8(reinterpret_cast<const char*>(text)));
}

inline QString Screen(const char8_t* text)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(text));
}

// Types text key by key (QTest::keyClicks asserts on Japanese).
inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace testsupport
