// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// A till for one order line: price and quantity come from a Designer form, the total and the change are
// computed in extended precision and shown in edits built in code.
#include "ui_OrderForm.h"
#include <NValEdit/NValEdit.h>
#include <NValEdit/Translation.h>

#include <QApplication>
#include <QFormLayout>
#include <QTextStream>

namespace {

TNValEdit *AmountEdit(const QString &name, QWidget *parent)
{
    auto *edit = new TNValEdit(parent);
    edit->setObjectName(name);
    edit->SetMaxDigits(12);
    edit->SetFixDecimal(2);
    edit->SetLeadingChar(QLatin1Char('$'));
    edit->SetMinusColor(Qt::red);
    return edit;
}

class OrderWindow : public QWidget {
public:
    OrderWindow()
    {
        form.setupUi(this);

        total = AmountEdit(QStringLiteral("nvaTotal"), this);
        total->setReadOnly(true);
        paid = AmountEdit(QStringLiteral("nvaPaid"), this);
        paid->SetValue(3000);
        change = AmountEdit(QStringLiteral("nvaChange"), this);
        change->setReadOnly(true);
        form.formLayout->addRow(QStringLiteral("Total"), total);
        form.formLayout->addRow(QStringLiteral("Paid"), paid);
        form.formLayout->addRow(QStringLiteral("Change"), change);

        for (const TNValEdit *input : {form.nvaPrice, form.nvaQuantity, paid})
            connect(input, &TNValEdit::valueChanged, this, &OrderWindow::Recalculate);
        Recalculate();
    }

    void Print() const
    {
        QTextStream out(stdout);
        for (const TNValEdit *edit : findChildren<TNValEdit *>())
            out << edit->objectName() << ' ' << edit->Text() << '\n';
    }

private:
    void Recalculate()
    {
        total->SetValue(form.nvaPrice->Value() * form.nvaQuantity->Value());
        change->SetValue(paid->Value() - total->Value());
    }

    Ui::OrderForm form;
    TNValEdit *total = nullptr;
    TNValEdit *paid = nullptr;
    TNValEdit *change = nullptr;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The control's context menu and messages in the user's language.
    NValEdit::installTranslation();
    OrderWindow window;
    window.setWindowTitle(QStringLiteral("Order"));
    // --print writes what the form shows and ends, for a run without a person.
    if (QCoreApplication::arguments().contains(QStringLiteral("--print"))) {
        window.Print();
        return 0;
    }
    window.show();
    return QApplication::exec();
}
