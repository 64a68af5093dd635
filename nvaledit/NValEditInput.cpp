// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// What the user does to a TNValEdit: text read into a value, keys, focus, mouse and the clipboard.
#include "NValEdit.h"

#include "FloatText.h"
#include "Messages.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <cmath>
#include <optional>
#include <string>

namespace {

// Full-width forms of the printable ASCII characters and the full-width yen sign, as their single-byte forms.
QChar HalfWidth(QChar c)
{
    if (c.unicode() >= 0xFF01 && c.unicode() <= 0xFF5E)
        return QChar(c.unicode() - 0xFEE0);
    if (c.unicode() == 0xFFE5)
        return QLatin1Char('\\');
    return c;
}

bool IsCurrencySign(QChar c)
{
    return c == QLatin1Char('$') || c == QLatin1Char('\\') || c.unicode() == 0xA5;
}

// The number in a text with "." as its point and "," in front of complete groups of three digits before the
// point; empty when the text is no such number.
std::optional<long double> ReadNumber(QStringView text)
{
    qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = text.size();
    std::string ascii;
    ascii.reserve(static_cast<size_t>(text.size()));
    int commas = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c == u',') {
            if (i == 0 || i >= point || (point - i) % 4 != 0)
                return std::nullopt;
            ++commas;
        } else if ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.') {
            ascii += static_cast<char>(c);
        } else {
            return std::nullopt;
        }
    }
    if (commas > 0) {
        qsizetype digits = point - commas;
        if (text.front() == QLatin1Char('+') || text.front() == QLatin1Char('-'))
            --digits;
        if (commas != (digits - 1) / 3)
            return std::nullopt;
    }
    return rtl::TextToFloat(ascii);
}

// The text with the given separators as "." and ",". Each separator is taken as a whole and only once, so a
// locale that swaps the two ("1.234,5") reads right.
QString WithPlainSeparators(QStringView text, const rtl::NumberSeparators &separators)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const QStringView rest = text.mid(i);
        if (rest.startsWith(separators.decimal)) {
            plain += QLatin1Char('.');
            i += separators.decimal.size();
        } else if (rest.startsWith(separators.thousands)) {
            plain += QLatin1Char(',');
            i += separators.thousands.size();
        } else {
            plain += text[i++];
        }
    }
    return plain;
}

} // namespace

long double TNValEdit::TextToValue(const QString &text) const
{
    // A cell copied from a spreadsheet comes with blanks or a line break around the number.
    QStringView rest = QStringView(text).trimmed();

    // The leading character may itself be a full-width form (￥): it matches in either width.
    const auto isLeadingChar = [this](QChar c) {
        const QChar half = HalfWidth(c);
        return FLeadingChar != QLatin1Char(' ') ? half == HalfWidth(FLeadingChar) : IsCurrencySign(half);
    };
    if (!rest.isEmpty() && isLeadingChar(rest.front()))
        rest = rest.mid(1);

    QString work;
    work.reserve(rest.size());
    for (const QChar c : rest)
        work += HalfWidth(c);

    // The control shows the locale's separators; "." and "," are read as well, for texts from elsewhere.
    for (const QString &candidate : {WithPlainSeparators(work, rtl::LocaleSeparators()), work}) {
        if (const auto value = ReadNumber(candidate))
            return *value;
    }
    return 0;
}

// ---- keyboard ----

bool TNValEdit::event(QEvent *event)
{
    // The clipboard keys are the control's own, read-only or not: a window shortcut on them must not win.
    if (event->type() == QEvent::ShortcutOverride && IsClipboardKey(static_cast<QKeyEvent *>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void TNValEdit::keyPressEvent(QKeyEvent *event)
{
    if (KeyDown(event) || ClipboardKey(event))
        return;
    if (!event->text().isEmpty()) {
        // Characters with Ctrl, Alt or Meta are commands, never input.
        if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            const bool keypadPoint = (event->modifiers() & Qt::KeypadModifier)
                && (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period);
            for (const QChar c : keypadPoint ? QStringLiteral(".") : event->text())
                KeyPress(c);
        }
        event->accept();
        return;
    }
    // Of the base edit's own keys only the caret moves are left; the text is never edited there.
    if (event->key() == Qt::Key_Right || event->key() == Qt::Key_End)
        QLineEdit::keyPressEvent(event);
    else
        event->ignore();
}

void TNValEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // A committed string goes through the same rules as typed characters; nothing is composed in the field.
    for (const QChar c : event->commitString())
        KeyPress(c);
    event->accept();
}

// The keys handled before any character; returns false for the keys left to the rest of keyPressEvent.
// Shift and Ctrl do not matter here: Shift+Home selects all like Home, Shift+Delete acts like Delete.
bool TNValEdit::KeyDown(QKeyEvent *event)
{
    const int key = event->key();
    const bool focusKey = ((key == Qt::Key_Return || key == Qt::Key_Enter) && FEnterNext)
        || ((key == Qt::Key_Up || key == Qt::Key_Down) && FArrowNext);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (!focusKey) {
            QLineEdit::keyPressEvent(event); // the window may want Enter
            return true;
        }
        focusNextPrevChild(key != Qt::Key_Up);
        break;
    case Qt::Key_Backspace:
        if (!isReadOnly())
            BackspaceKey();
        break;
    case Qt::Key_Escape:
        if (!isReadOnly())
            SetValue(FSavedValue);
        break;
    case Qt::Key_Home:
        selectAll();
        break;
    case Qt::Key_Left:
        break;
    case Qt::Key_Delete:
        if (!isReadOnly() && (hasSelectedText() || FDelAllClear)) {
            ClearEntry();
            StoreAndShow(0);
        }
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

bool TNValEdit::IsClipboardKey(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste)
        || event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo);
}

bool TNValEdit::ClipboardKey(QKeyEvent *event)
{
    void (TNValEdit::*message)() = nullptr;
    if (event->matches(QKeySequence::Copy))
        message = &TNValEdit::CopyMessage;
    else if (event->matches(QKeySequence::Paste))
        message = &TNValEdit::PasteMessage;
    else if (event->matches(QKeySequence::Cut))
        message = &TNValEdit::CutMessage;
    else if (event->matches(QKeySequence::Undo))
        message = &TNValEdit::UndoMessage;
    else
        return false;
    // A read-only control still copies; the other keys are swallowed there.
    if (message == &TNValEdit::CopyMessage || !isReadOnly())
        (this->*message)();
    event->accept();
    return true;
}

void TNValEdit::KeyPress(QChar c)
{
    if (isReadOnly())
        return;
    if (c == QLatin1Char('-'))
        SignKey();
    else if (c == QLatin1Char('.'))
        PointKey();
    else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        DigitKey(c.digitValue());
}

void TNValEdit::ClearEntry()
{
    FValue = 0;
    FShowWidth = 0;
    FShowDecimals = 0;
    FPointShown = false;
    FMinusShown = false;
}

void TNValEdit::SignKey()
{
    if (!FPrmtNegative) {
        rtl::MessageBeep();
        return;
    }
    if (hasSelectedText())
        ClearEntry();
    FMinusShown = !FMinusShown;
    StoreAndShow(-FValue);
}

void TNValEdit::PointKey()
{
    if (FFixDecimal == 0) {
        FPointShown = false;
        FShowDecimals = 0;
        rtl::MessageBeep();
        return;
    }
    if (hasSelectedText()) {
        // Unlike the other keys the sign stays: a point over a selected negative number starts "-0."
        FValue = 0;
        FShowWidth = 0;
        FShowDecimals = 0;
        FPointShown = false;
    }
    if (FShowWidth >= FMaxDigits) {
        rtl::MessageBeep();
        return;
    }
    if (FShowWidth == 0)
        FShowWidth = 1;
    if (FPointShown)
        rtl::MessageBeep();
    FPointShown = true;
    StoreAndShow(FValue);
}

void TNValEdit::DigitKey(int digit)
{
    if (hasSelectedText()) {
        ClearEntry();
        StoreAndShow(0);
    }

    const int decimalsBefore = FShowDecimals;
    long double candidate;
    if (!FPointShown) {
        // A value shown rounded becomes the whole number it shows; that stays even if the digit is refused.
        const bool wasNegative = FValue < 0;
        FValue = wasNegative ? std::trunc(FValue - 0.5L) : std::trunc(FValue + 0.5L);
        if (FValue == 0 && FShowWidth == 1)
            FShowWidth = 0;
        candidate = wasNegative || FMinusShown ? FValue * 10 - digit : FValue * 10 + digit;
    } else {
        ++FShowDecimals;
        long double step = digit;
        for (int k = 0; k < FShowDecimals; ++k)
            step /= 10;
        candidate = FValue < 0 || FMinusShown ? FValue - step : FValue + step;
    }

    const int widthBefore = FShowWidth;
    if (FShowDecimals == 1 && FValue == 0)
        FShowWidth = 2;
    else
        ++FShowWidth;

    if (FShowWidth > FMaxDigits) {
        FShowWidth = FMaxDigits;
        if (FPointShown)
            FShowDecimals = decimalsBefore;
        rtl::MessageBeep();
        return;
    }
    if (!FPointShown && FFixDecimal >= 0 && FShowWidth > FMaxDigits - FFixDecimal) {
        FShowWidth = FMaxDigits - FFixDecimal;
        rtl::MessageBeep();
        return;
    }
    if (FPointShown && FFixDecimal >= 0 && FShowDecimals > FFixDecimal) {
        FShowDecimals = FFixDecimal;
        FShowWidth = widthBefore;
        rtl::MessageBeep();
        return;
    }
    // The stored value is the candidate rounded to the decimals typed.
    StoreAndShow(*rtl::TextToFloat(rtl::FormatFixed(candidate, FShowDecimals)));
}

void TNValEdit::BackspaceKey()
{
    if (hasSelectedText() || FShowWidth <= 0) {
        ClearEntry();
        StoreAndShow(0);
        return;
    }
    // The last character goes; with no decimals left that takes a trailing point along with the last digit.
    std::string text = rtl::FormatFixed(FValue, FShowDecimals);
    text.pop_back();
    --FShowWidth;
    const bool nothingLeft = text.empty() || text == "-";
    if (FShowDecimals > 0) {
        --FShowDecimals;
    } else {
        FPointShown = false;
        if (nothingLeft)
            FMinusShown = false;
    }
    StoreAndShow(nothingLeft ? 0 : *rtl::TextToFloat(text));
}

// ---- focus and mouse ----

void TNValEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason) // back from our own context menu: the focus never left
        return;
    if (event->reason() == Qt::MouseFocusReason)
        FMouseActivated = true;
    FSavedValue = FValue;
    QGuiApplication::inputMethod()->reset(); // typing starts with the input method closed

    // The base edit selects everything on Tab by itself; only AutoSelect decides here.
    if (FAutoSelect && !FMouseActivated)
        selectAll();
    else
        deselect();
    FMouseActivated = false;
}

void TNValEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    if (event->reason() == Qt::PopupFocusReason)
        return;
    FSavedValue = FValue;
    FMouseActivated = false;
    SetValue(FValue);
}

void TNValEdit::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        FDblClicked = true;
}

void TNValEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the primary selection on X11: as a paste, never as an insertion at the caret.
    if (event->button() != Qt::MiddleButton)
        QLineEdit::mouseReleaseEvent(event);
    else if (QGuiApplication::clipboard()->supportsSelection() && !isReadOnly())
        PasteFrom(QClipboard::Selection);
    MouseUp();
}

// After a click the caret goes to the end, so typing appends; a whole selection and a double-clicked word stay.
void TNValEdit::MouseUp()
{
    if (!FDblClicked) {
        const auto length = static_cast<int>(text().size());
        if (selectedText().size() == length && (length == 0 || selectionStart() == 0))
            selectAll();
        else
            setCursorPosition(length);
    }
    FDblClicked = false;
}

void TNValEdit::contextMenuEvent(QContextMenuEvent *event)
{
    const bool editable = !isReadOnly();
    const bool selection = hasSelectedText();
    QMenu menu(this);
    auto add = [&](const QString &caption, bool enabled, void (TNValEdit::*message)()) {
        menu.addAction(caption, this, message)->setEnabled(enabled);
    };
    add(QStringLiteral("元に戻す(&U)"), editable && isUndoAvailable(), &TNValEdit::UndoMessage);
    menu.addSeparator();
    add(QStringLiteral("切り取り(&T)"), editable && selection, &TNValEdit::CutMessage);
    add(QStringLiteral("コピー(&C)"), selection, &TNValEdit::CopyMessage);
    add(QStringLiteral("貼り付け(&P)"), editable, &TNValEdit::PasteMessage);
    add(QStringLiteral("削除(&D)"), editable && selection, &TNValEdit::ClearMessage);
    menu.addSeparator();
    add(QStringLiteral("すべて選択(&A)"), !text().isEmpty() && selectedText() != text(), &TNValEdit::selectAll);
    menu.exec(event->globalPos());
    MouseUp();
}

// ---- clipboard ----

void TNValEdit::CopyMessage()
{
    copy();
}

void TNValEdit::PasteMessage()
{
    PasteFrom(QClipboard::Clipboard);
}

// The whole value is replaced by what the clipboard's text reads as, or by 0 when it holds no text.
void TNValEdit::PasteFrom(QClipboard::Mode mode)
{
    const QMimeData *clip = QGuiApplication::clipboard()->mimeData(mode);
    SetValue(clip && clip->hasText() ? TextToValue(clip->text()) : 0);
}

void TNValEdit::ClearMessage()
{
    if (hasSelectedText()) {
        const QScopedValueRollback baseEdit(FBaseEditing, true);
        del();
    }
    SetValue(0);
}

void TNValEdit::CutMessage()
{
    {
        const QScopedValueRollback baseEdit(FBaseEditing, true);
        cut();
    }
    SetValue(0);
}

void TNValEdit::UndoMessage()
{
    {
        const QScopedValueRollback baseEdit(FBaseEditing, true);
        undo();
    }
    SetValue(TextToValue(text()));
}
