#pragma once
// What a name or team box lets in: text that CP932 can hold and that has none of the roster's
// and the score sheet's separators (CR, LF, TAB, the ASCII comma). A name holding one would
// split a roster line or shift a column of the tab-separated score sheet. The full-width comma
// is an ordinary character.

#include <QValidator>

#include <QStringView>

#include <string>
#include <string_view>

class QLineEdit;
class QString;

namespace toolkit {

// True when `text` may stand in a name or team box.
bool IsFieldText(const QString& text);

class FieldValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

// Makes `edit` refuse, with a beep, every key, paste or drop that would bring in text that
// IsFieldText refuses; the text and what it stores stay as they were.
void RefuseUnstorable(QLineEdit* edit);

// The text a box shows for stored bytes, one a user can go on editing: bytes that are not
// CP932 show as the geta mark "〓" (which, unlike U+FFFD, has a CP932 form) and a CR, LF or TAB
// (from a roster another program wrote) as a blank, as the score sheet writes it.
QString FieldShown(std::string_view bytes);

// The CP932 bytes of text a box holds or is given; empty when a character has no CP932 form,
// which the boxes never let in.
std::string BytesOf(QStringView text);

}  // namespace toolkit
