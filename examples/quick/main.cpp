// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
// Shows a small form of NumericFields. With --print it prints each field's text, sets the quantity to 1234567,
// types 1 2 3 4 into the cleared quantity field and prints its text after each step, then quits.
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlApplicationEngine>
#include <QQuickItem>

#include <cstdio>

namespace {

void Print(QObject *field)
{
    std::printf("%s %s\n", qPrintable(field->objectName()), qPrintable(field->property("text").toString()));
}

void Type(QQuickItem *field, char c, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QLatin1Char(c)));
    QCoreApplication::sendEvent(field, &press);
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine(QUrl(QStringLiteral("qrc:/Form.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    if (!app.arguments().contains(QStringLiteral("--print")))
        return QGuiApplication::exec();

    QObject *form = engine.rootObjects().front();
    for (const char *name : {"quantity", "price", "change"})
        Print(form->findChild<QObject *>(QString::fromLatin1(name)));
    auto *quantity = form->findChild<QQuickItem *>(QStringLiteral("quantity"));
    quantity->setProperty("value", 1234567);
    Print(quantity);
    quantity->setProperty("value", 0);
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int i = 0; i < 4; ++i) {
        Type(quantity, static_cast<char>('1' + i), keys[i]);
        Print(quantity);
    }
    return 0;
}
