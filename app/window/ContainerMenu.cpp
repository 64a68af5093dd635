// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "ContainerMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace {

QString FrameRateCaption(double fps)
{
    // arg() writes at most six significant digits and no trailing zeros: 25.0 gives "25 fps",
    // 30000/1001 gives "29.97 fps".
    return QCoreApplication::translate("ContainerMenu", "%1 fps").arg(fps);
}

} // namespace

QMenu *AddContainerMenu(QMenu *menu, const Packaging &current, const std::function<void(const Packaging &)> &choose)
{
    menu->addSeparator();
    QMenu *containers = menu->addMenu(QCoreApplication::translate("ContainerMenu", "コンテナ"));
    // An exclusive group of checkable entries, each handing on the packaging it stands for.
    const auto addGroup = [&](const auto &values, const auto &caption, const auto &isCurrent, const auto &chosen) {
        auto *group = new QActionGroup(containers);
        for (const auto value : values) {
            QAction *action = containers->addAction(caption(value));
            action->setCheckable(true);
            action->setChecked(isCurrent(value));
            group->addAction(action);
            // The handler runs after this function has returned, so [=] copies `choose`, `chosen`
            // and the value into it. For the same reason the `chosen` lambdas below hold `current`
            // by value, while the `isCurrent` ones, called only during building, may refer to it.
            QObject::connect(action, &QAction::triggered, containers, [=] { choose(chosen(value)); });
        }
        return group;
    };
    QList<Container> containerChoices;
    for (const ContainerFacts &row : AllContainers())
        containerChoices << row.container;
    // While a measured overhead is in use no container is checked here, as the entry added below
    // takes the mark. Choosing a container drops the measurement and keeps the frame rate.
    QActionGroup *choices = addGroup(
        containerChoices, ContainerCaption,
        [&](Container c) { return !current.measuredOverhead && c == current.container; },
        [current](Container c) {
            return Packaging{c, current.frameRate, std::nullopt};
        });
    if (current.measuredOverhead) {
        // What opened recordings hold, until another entry is chosen.
        const QString kind =
            current.container == Container::AsDesigned ? QString() : ContainerCaption(current.container) + u' ';
        // The overhead is a factor on the streams' size, shown as a percentage: 1.023 gives "102.3
        // %".
        QAction *measured =
            containers->addAction(QCoreApplication::translate("ContainerMenu", "開いた録画の実測：%1ストリームの %2 %")
                                      .arg(kind, QString::number(*current.measuredOverhead * 100, 'f', 1)));
        measured->setCheckable(true);
        measured->setChecked(true);
        // Joining the containers' exclusive group moves the mark away when a container is chosen.
        // The entry has no handler, since choosing it would change nothing.
        choices->addAction(measured);
    }
    containers->addSeparator();
    // The comparison is exact, so a current rate that is not in FrameRates leaves every rate
    // unchecked.
    QActionGroup *rates = addGroup(
        FrameRates, FrameRateCaption, [&](double fps) { return fps == current.frameRate; },
        [current](double fps) {
            return Packaging{current.container, fps, current.measuredOverhead};
        });
    // The rates stay visible but cannot be chosen under the formula or a measured overhead, where
    // the frame rate does not count.
    rates->setEnabled(current.container != Container::AsDesigned && !current.measuredOverhead);
    return containers;
}

QString PackagingText(const Packaging &packaging, const QString &measuredIn)
{
    // Beside the container: the measured overhead, which stands for its model, or the frame rate the model counts.
    QString detail;
    if (packaging.measuredOverhead) {
        const QString factor = QString::number(*packaging.measuredOverhead, 'f', 3);
        // Both values go in with one arg() call, so a file name that itself contains "%1" is kept
        // as it is.
        detail = measuredIn.isEmpty()
                     ? QCoreApplication::translate("ContainerMenu", "実測 ×%1").arg(factor)
                     : QCoreApplication::translate("ContainerMenu", "実測 ×%1（%2）").arg(factor, measuredIn);
    } else if (packaging.container != Container::AsDesigned) {
        detail = FrameRateCaption(packaging.frameRate);
    }
    const QString container = ContainerCaption(packaging.container);
    // A known container is followed by its detail. Under the formula the detail is empty unless an
    // overhead was measured, and then the detail stands alone.
    const QString text = packaging.container != Container::AsDesigned
                             ? QCoreApplication::translate("ContainerMenu", "%1、%2").arg(container, detail)
                         : detail.isEmpty() ? container
                                            : detail;
    return QCoreApplication::translate("ContainerMenu", "コンテナ：%1").arg(text);
}
