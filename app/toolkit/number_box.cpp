/*
 * A line edit that filters characters as they come in but judges the number only when it is read.
 * Keys pass keyPressEvent first and pasted text meets the validator; both use IsNumberCharacter.
 * The text itself is the only state: Value() parses it anew, and the buttons, the arrow keys and
 * the focus-out correction write through SetValue, which clamps.
 */
#include "app/toolkit/number_box.h"

#include "app/toolkit/beep.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QToolButton>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace toolkit {

namespace {

constexpr int MaxLength = 3;
constexpr int ButtonWidth = 14;

QString DecimalSeparator() { return QLocale().decimalPoint(); }

// Exactly one character: key text of two or more is refused even when each part would pass.
bool IsNumberCharacter(const QString& text)
{
    return text.size() == 1
        && ((text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9'))
            || text == QLatin1String("+") || text == QLatin1String("-")
            || text == DecimalSeparator());
}

// A sign and decimal digits, nothing else: "+5", "-12", "007".
std::optional<int> WholeNumber(const QString& text)
{
    qsizetype i = 0;
    if (!text.isEmpty() && (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')))
        i = 1;
    // Empty text or a lone sign has no digits and so is no number; Value() then gives 0.
    if (i == text.size())
        return std::nullopt;
    for (qsizetype k = i; k < text.size(); ++k) {
        if (text[k] < QLatin1Char('0') || text[k] > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    const int value = text.toInt(&ok);  // at most 3 characters: no overflow
    return ok ? std::optional<int>(value) : std::nullopt;
}

int Clamped(int value) { return std::clamp(value, NumberBox::Minimum, NumberBox::Maximum); }

// Pasted text obeys the same character rule as typed text.
class NumberCharacters final : public QValidator {
public:
    using QValidator::QValidator;

    // Only the characters are checked, not their order, so an empty text or "+-" is acceptable and
    // stays in the box. Whether it is a number is left to WholeNumber.
    State validate(QString& input, int&) const override
    {
        for (const QChar c : input) {
            if (!IsNumberCharacter(QString(c)))
                return Invalid;
        }
        return Acceptable;
    }
};

QToolButton* MakeButton(QWidget* parent, Qt::ArrowType arrow)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // The buttons stay out of the Tab order, and a click on one leaves the focus in the box.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setCursor(Qt::ArrowCursor);
    return button;
}

}  // namespace

NumberBox::NumberBox(QWidget* parent)
    : QLineEdit(parent)
    , up_(MakeButton(this, Qt::UpArrow))
    , down_(MakeButton(this, Qt::DownArrow))
{
    setMaxLength(MaxLength);
    setValidator(new NumberCharacters(this));
    // Keeps the text clear of the buttons, which resizeEvent lays over the same strip at the right
    // edge.
    setTextMargins(0, 0, ButtonWidth, 0);
    setText(QStringLiteral("0"));
    // Covers what the line edit itself refuses, such as a fourth character or a bad paste. Keys
    // refused in keyPressEvent never get that far, so they beep once.
    connect(this, &QLineEdit::inputRejected, this, [] { Beep(); });
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

// Not clamped: "-5" gives -5 until the focus leaves, while "1.5" gives 0.
int NumberBox::Value() const { return WholeNumber(text()).value_or(0); }

void NumberBox::SetValue(int value) { setText(QString::number(Clamped(value))); }

void NumberBox::StepBy(int steps)
{
    // From the number shown, even one out of range: "-5" and Up give -4, shown as 0.
    SetValue(Value() + steps);
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StepBy(event->key() == Qt::Key_Up ? 1 : -1);
        event->accept();
        return;
    }
    const QString typed = event->text();
    // Ctrl, Alt and Meta combinations are let through to the base class, so copy and paste keep
    // working; so are Backspace and the like, whose text is not printable.
    const bool entersText = !typed.isEmpty() && typed[0].isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (entersText && !IsNumberCharacter(typed)) {
        Beep();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    // Corrected before the base class runs, since that may emit editingFinished and its receivers
    // should read the final number. "-5" becomes "0"; "007" is in range and keeps its zeros.
    if (const auto number = WholeNumber(text()); number && Clamped(*number) != *number)
        SetValue(*number);
    QLineEdit::focusOutEvent(event);
}

void NumberBox::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    // The lower button takes the odd pixel: a height of 21 gives 10 and 11.
    const int half = height() / 2;
    up_->setGeometry(width() - ButtonWidth, 0, ButtonWidth, half);
    down_->setGeometry(width() - ButtonWidth, half, ButtonWidth, height() - half);
}

}  // namespace toolkit
