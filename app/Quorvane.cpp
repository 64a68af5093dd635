#include "QuorvaneMain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(QUORVANE_PRODUCT));
    QApplication::setApplicationVersion(QStringLiteral(QUORVANE_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Quorvane.png")));

    TfrmMain frmMain(SettingsFilePath());
    frmMain.show();
    return app.exec();
}
