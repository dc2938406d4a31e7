/*
 * A line edit for money amounts that keeps the number in fieldValue_ and shows it formatted (red
 * below zero) while the field is not being edited. Entering the field swaps in plain text from
 * parseText and selects it all. Each typed key then goes through filterKey, which asks
 * FilterMoneyKey what to do: pass, replace or swallow the key, clear the text first, open the
 * calculator, or refuse a limit. Pasted, dropped or undone text goes through the UserEditGuard
 * instead. Leaving the field parses the text back into fieldValue_, checks the limits and the
 * required rule, and formats again.
 */
#include "components/ui/DollarEdit.h"

#include "components/ColourContrast.h"

#include "components/ui/Calculator.h"
#include "platform/AppMessageBox.h"
#include "platform/ui/ShowModal.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

TDollarEdit::TDollarEdit(QWidget* parent)
    : QLineEdit(parent)
    , fontColor_(palette().color(QPalette::Text))
{
    resize(121, 21);
    setAlignment(QtAlignment(alignment_));
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setValidator(new UserEditGuard(this, [this](const QString& before, QString& after, int& cursor) {
        // Pasted or dropped text: what is not part of a number is left out, the rest must fit.
        int prefix = 0;
        int suffix = 0;
        SplitChange(before, after, prefix, suffix);
        // Only the replaced middle is filtered. For example, before "12.5" and after "12a.5" give
        // prefix 2 and suffix 2, so the middle "a" is dropped: after becomes "12.5" and the cursor
        // goes to 2.
        QString inserted;
        for (QChar c : after.mid(prefix, after.size() - prefix - suffix))
            if (c.isDigit() || c == QChar('-') || c == QChar('.'))
                inserted += c;
        after = after.left(prefix) + inserted + after.right(suffix);
        cursor = prefix + static_cast<int>(inserted.size());
        // A false result makes the guard refuse the whole change, so the text stays as it was
        // before the paste.
        return IsAcceptableMoneyChange(before, after, rules_)
            && CheckMoneyLimits(MoneyTextValue(after), rules_, true) == MoneyLimit::None;
    }));
    // Shows the starting fieldValue_ in formatted form, before any value has been set.
    formatValue();
}

double TDollarEdit::value() const
{
    // Read from the text as it stands, so an entry still being typed counts before it is parsed
    // into fieldValue_.
    return MoneyTextValue(text());
}

void TDollarEdit::setValue(double value)
{
    // The value is capped before it is stored, so the text always shows the capped amount.
    fieldValue_ = CapMoneyValue(value);
    formatValue();
}

void TDollarEdit::setTextAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    setAlignment(QtAlignment(alignment));
}

void TDollarEdit::setCentDigits(int digits)
{
    // The count is clamped to 0..6, so setCentDigits(9) stores 6. An unchanged count skips the
    // reformat.
    if (rules_.centDigits == std::clamp(digits, 0, 6))
        return;
    rules_.centDigits = std::clamp(digits, 0, 6);
    formatValue();
}

void TDollarEdit::setDollarDigits(int digits)
{
    // The count is clamped to 0..12.
    if (rules_.dollarDigits == std::clamp(digits, 0, 12))
        return;
    rules_.dollarDigits = std::clamp(digits, 0, 12);
    formatValue();
}

void TDollarEdit::setCurrency(bool currency)
{
    if (rules_.currency == currency)
        return;
    rules_.currency = currency;
    formatValue();
}

void TDollarEdit::formatValue()
{
    setText(FormatMoney(fieldValue_, rules_.centDigits, rules_.currency));
    // The program's colour (red below zero), made lighter or darker where the visual style's field,
    // or the window a read-only entry stands on, would swallow it.
    const QColor wanted = text().startsWith(QChar('-')) ? QColor(Qt::red) : fontColor_;
    SetFieldTextColor(this, ReadableInk(wanted, palette().color(QPalette::Base), window()->palette().color(QPalette::Window)));
}

void TDollarEdit::parseText()
{
    const PlainMoney plain = ParseMoneyText(text(), rules_.centDigits);
    setText(plain.text);
    // fieldValue_ follows the parsed text, so an empty or refused entry also resets the stored
    // value.
    fieldValue_ = plain.value;
}

void TDollarEdit::refuseLimit(MoneyLimit limit)
{
    ShowFieldMessage(MoneyLimitMessage(limit, rules_), MbOk | MbIconStop);
    // After the message the entry is emptied rather than left at the refused amount.
    setText(QString());
}

QChar TDollarEdit::filterKey(QChar key)
{
    MoneyKeyInput input;
    input.text = text();
    input.cursor = cursorPosition();
    // With no selection the start is the caret and the length is 0.
    input.selectionStart = hasSelectedText() ? selectionStart() : cursorPosition();
    input.selectionLength = static_cast<int>(selectedText().size());
    // firstTime_ is true from focus-in until the first key the filter reports as typed.
    input.firstTime = firstTime_;
    const MoneyKeyResult result = FilterMoneyKey(key, input, rules_);
    if (result.emptyFirst)
        setText(QString());
    if (result.openCalculator) {
        openCalculator();
        // The calculator's result gets the same limit check as typed text.
        const MoneyLimit limit = CheckMoneyLimits(MoneyTextValue(text()), rules_, true);
        if (limit != MoneyLimit::None)
            refuseLimit(limit);
    }
    if (result.limit != MoneyLimit::None)
        refuseLimit(result.limit);
    if (result.typed)
        firstTime_ = false;
    return result.key;
}

void TDollarEdit::openCalculator()
{
    // The field turns yellow while the calculator is open and goes back to the colour captured on
    // entry.
    TCalculator calculator(text(), CalcDecimals, window());
    SetFieldColor(this, Qt::yellow);
    ShowModal(calculator);
    if (calculator.putKey()) {
        const CalculatorTransfer transfer = TransferCalculatorDisplay(calculator.display(), text(), rules_);
        // When the result is too long the text is left as it was. A negative result is still put
        // in, and then the message is shown.
        if (transfer.outcome == CalculatorTransfer::TooLong) {
            ShowFieldMessage(CalculatorTooLongMessage, MbOk | MbIconStop);
        } else {
            setText(transfer.text);
            if (transfer.outcome == CalculatorTransfer::Negative)
                ShowFieldMessage(NegativeRefusedMessage, MbOk | MbIconStop);
        }
    }
    SetFieldColor(this, defaultColor_);
}

void TDollarEdit::keyPressEvent(QKeyEvent* event)
{
    const QChar typed = TypedChar(event);
    // Read-only fields and keys that type no character go to QLineEdit untouched.
    if (isReadOnly() || typed.isNull()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar key = filterKey(typed);
    emit keyPressed(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    // The filter may replace the key. A new event carries the replacement without modifiers, and
    // "\b" becomes a real Backspace so QLineEdit deletes.
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QKeyEvent changed(event->type(), key == QChar('\b') ? Qt::Key_Backspace : event->key(), Qt::NoModifier, QString(key));
    QLineEdit::keyPressEvent(&changed);
}

void TDollarEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    emit doubleClicked();
    // The filter runs as if "C" had been typed, for its side effects only. The key it returns is
    // not inserted.
    if (!isReadOnly())
        filterKey(QChar('C'));
}

void TDollarEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // Focus that comes back with the window does not count as entering again.
    if (!focus_.entering(event))
        return;
    parseText();
    // CalcDecimals is the shared precision handed to TCalculator in openCalculator.
    CalcDecimals = rules_.centDigits;
    defaultColor_ = FieldColor(this);
    firstTime_ = true;
    // With everything selected, the first typed key replaces the old amount.
    selectAll();
    emit entered();
}

void TDollarEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    const FieldFocus::Leave leave = focus_.leaving(event, this);
    if (leave == FieldFocus::NotLeaving)
        return;
    parseText();
    bool refused = false;
    // Only a move by the user to another field is checked. Program moves and button clicks just
    // reformat.
    if (leave == FieldFocus::Leaving) {
        // The limits hold also for a value the field was given rather than typed.
        const MoneyLimit limit = CheckMoneyLimits(fieldValue_, rules_, false);
        if (limit != MoneyLimit::None) {
            refuseLimit(limit);
            // refuseLimit emptied the text, so parsing again brings fieldValue_ in line with it.
            parseText();
            refused = true;
        } else if (requiredField_ && fieldValue_ == 0) {
            ShowFieldMessage(QStringLiteral("This field is required!"), MbOk | MbIconWarning);
            refused = true;
        }
    }
    // A refused entry stays unformatted while the focus is sent back to it.
    if (!refused)
        formatValue();
    emit exited();
    // If the focus cannot be returned, the user is told instead.
    if (refused && !ReturnFocus(this))
        ShowFieldMessage(QStringLiteral("A non fatal error has occurred in the program.~Click on OK to continue."),
            MbOk | MbIconStop);
}
