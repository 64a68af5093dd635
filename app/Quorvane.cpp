#include "NValEdit.h"

#include <QApplication>
#include <QFormLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quorvane"));
    auto *layout = new QFormLayout(&window);
    auto addEdit = [&](const QString &label, int maxDigits, int fixDecimal, long double value) {
        auto *edit = new TNValEdit;
        edit->BeginReading();
        edit->SetMaxDigits(maxDigits);
        edit->SetFixDecimal(fixDecimal);
        edit->SetValue(value);
        edit->SetMinusColor(Qt::red);
        layout->addRow(label, edit);
        edit->Loaded();
    };
    addEdit(QStringLiteral("MBytes"), 7, 1, 0);
    addEdit(QStringLiteral("kbit/s"), 6, 0, 1000);
    addEdit(QStringLiteral("kbit/s"), 6, 0, 128);
    window.show();
    return app.exec();
}
