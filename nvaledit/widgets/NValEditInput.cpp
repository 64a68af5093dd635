// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// What the user does to a TNValEdit: keys, focus, mouse, the clipboard and the context menu.
#include "NValEdit/NValEdit.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>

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
            const bool keypadPoint = (event->modifiers() & Qt::KeypadModifier) &&
                                     (event->key() == Qt::Key_Comma || event->key() == Qt::Key_Period);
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
    const bool focusKey = ((key == Qt::Key_Return || key == Qt::Key_Enter) && FEnterNext) ||
                          ((key == Qt::Key_Up || key == Qt::Key_Down) && FArrowNext);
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
            React(FModel.Backspace(hasSelectedText()));
        break;
    case Qt::Key_Escape:
        if (!isReadOnly())
            React(FModel.Restore());
        break;
    case Qt::Key_Home:
        selectAll();
        break;
    case Qt::Key_Left:
        break;
    case Qt::Key_Delete:
        if (!isReadOnly())
            React(FModel.Delete(hasSelectedText()));
        break;
    default:
        return false;
    }
    event->accept();
    return true;
}

bool TNValEdit::IsClipboardKey(const QKeyEvent *event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste) ||
           event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Undo);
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
    if (!isReadOnly())
        React(FModel.Type(c, hasSelectedText()));
}

// ---- focus and mouse ----

void TNValEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::PopupFocusReason) // back from our own context menu: the focus never left
        return;
    if (event->reason() == Qt::MouseFocusReason)
        FMouseActivated = true;
    FModel.SaveValue();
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
    FModel.SaveValue();
    FMouseActivated = false;
    React(FModel.Refresh());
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
    add(tr("元に戻す(&U)"), editable && isUndoAvailable(), &TNValEdit::UndoMessage);
    menu.addSeparator();
    add(tr("切り取り(&T)"), editable && selection, &TNValEdit::CutMessage);
    add(tr("コピー(&C)"), selection, &TNValEdit::CopyMessage);
    add(tr("貼り付け(&P)"), editable, &TNValEdit::PasteMessage);
    add(tr("削除(&D)"), editable && selection, &TNValEdit::ClearMessage);
    menu.addSeparator();
    add(tr("すべて選択(&A)"), !text().isEmpty() && selectedText() != text(), &TNValEdit::selectAll);
    Q_EMIT contextMenuAboutToShow(&menu);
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
    React(clip && clip->hasText() ? FModel.PasteText(clip->text()) : FModel.Clear());
}

void TNValEdit::ClearMessage()
{
    if (hasSelectedText()) {
        const QScopedValueRollback baseEdit(FBaseEditing, true);
        del();
    }
    React(FModel.Clear());
}

void TNValEdit::CutMessage()
{
    {
        const QScopedValueRollback baseEdit(FBaseEditing, true);
        cut();
    }
    React(FModel.Clear());
}

void TNValEdit::UndoMessage()
{
    {
        const QScopedValueRollback baseEdit(FBaseEditing, true);
        undo();
    }
    React(FModel.PasteText(text()));
}
