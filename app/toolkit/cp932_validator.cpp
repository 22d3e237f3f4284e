/*
 * Keeps text fields to what IsFieldText accepts, and converts between field text and stored bytes.
 * RefuseUnstorable attaches the validator, whose Invalid makes the line edit reject a change and
 * so triggers the beep.
 */
#include "app/toolkit/cp932_validator.h"

#include "text/cp932.h"
#include "app/toolkit/beep.h"

#include <QLineEdit>
#include <QObject>
#include <QString>

#include <algorithm>

namespace toolkit {

namespace {

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t')
        || c == QLatin1Char(',');
}

}  // namespace

bool IsFieldText(const QString& text)
{
    return std::none_of(text.begin(), text.end(), IsSeparator) && cp932::canEncode(text);
}

QValidator::State FieldValidator::validate(QString& input, int&) const
{
    // Never Intermediate, which a line edit would let in. Empty text is Acceptable: it has no
    // separator and encodes to an empty string.
    return IsFieldText(input) ? Acceptable : Invalid;
}

void RefuseUnstorable(QLineEdit* edit)
{
    edit->setValidator(new FieldValidator(edit));
    // The line edit undoes a refused change itself and then reports it.
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [] { Beep(); });
}

QString FieldShown(std::string_view bytes)
{
    QString shown = cp932::toScreen(bytes).replace(QChar::ReplacementCharacter, QChar(0x3013));
    // One for one, so a CRLF shows as two blanks.
    for (QChar& c : shown) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return shown;
}

// Empty text gives the same result as a failure.
std::string BytesOf(QStringView text) { return cp932::encode(text).value_or(std::string()); }

}  // namespace toolkit
