// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "ContainerMenu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

// Names the containers and builds the submenu for choosing one of them along with a frame rate.
// The check marks come from the packaging passed in, which is only read. Choosing an entry hands a
// complete new Packaging to the caller's callback, with the part that was not chosen copied from
// the current one.
QString ContainerCaption(Container container)
{
    switch (container) {
    case Container::AsDesigned:
        break;
    case Container::Ts:
        return QStringLiteral("MPEG-TS");
    case Container::M2ts:
        return QStringLiteral("Blu-ray (M2TS)");
    case Container::Ps:
        return QStringLiteral("DVD (MPEG-PS)");
    case Container::Mp4:
        return QStringLiteral("MP4");
    case Container::Mkv:
        return QStringLiteral("Matroska (MKV)");
    }
    return QCoreApplication::translate("ContainerMenu", "計算式どおり");
}

QMenu *AddContainerMenu(QMenu *menu, const Packaging &current, const std::function<void(const Packaging &)> &choose)
{
    menu->addSeparator();
    QMenu *containers = menu->addMenu(QCoreApplication::translate("ContainerMenu", "コンテナ"));
    // An exclusive group of checkable entries, each handing on the packaging it stands for.
    const auto addGroup = [&](const auto &values, const auto &caption, const auto &isCurrent, const auto &chosen) {
        // Action groups are exclusive by default, and this one is deleted along with the submenu
        // that is its parent.
        auto *group = new QActionGroup(containers);
        for (const auto value : values) {
            QAction *action = containers->addAction(caption(value));
            action->setCheckable(true);
            action->setChecked(isCurrent(value));
            group->addAction(action);
            // Everything is captured by copy, because the entry fires long after this function and
            // its references are gone. The signal comes from a user's choice and not from
            // setChecked(), so building the menu never calls back.
            QObject::connect(action, &QAction::triggered, containers, [=] { choose(chosen(value)); });
        }
        return group;
    };
    const Container containerChoices[] = {Container::AsDesigned, Container::Ts, Container::M2ts,
                                          Container::Ps,         Container::Mp4, Container::Mkv};
    // Choosing a container drops the measured overhead, whereas the frame rates below keep it.
    QActionGroup *choices = addGroup(
        containerChoices, ContainerCaption,
        [&](Container c) { return !current.measuredOverhead && c == current.container; },
        [current](Container c) { return Packaging{c, current.frameRate, std::nullopt}; });
    if (current.measuredOverhead) {
        // What opened recordings hold, until another entry is chosen.
        const QString kind = current.container == Container::AsDesigned ? QString()
                                                                          : ContainerCaption(current.container) + u' ';
        // This entry needs no handler, as it stands for what is already in force. The stored value
        // is a fraction: 0.0234 is shown as 2.3 %.
        QAction *measured = containers->addAction(
            QCoreApplication::translate("ContainerMenu", "開いた録画の実測：%1ストリームの %2 %")
                .arg(kind, QString::number(*current.measuredOverhead * 100, 'f', 1)));
        measured->setCheckable(true);
        measured->setChecked(true);
        // Joining the containers' group makes the mark move away from here when one of them is
        // chosen.
        choices->addAction(measured);
    }
    containers->addSeparator();
    QActionGroup *rates = addGroup(
        FrameRates, [](double fps) { return QCoreApplication::translate("ContainerMenu", "%1 fps").arg(fps); },
        [&](double fps) { return fps == current.frameRate; },
        [current](double fps) { return Packaging{current.container, fps, current.measuredOverhead}; });
    // The frame rate can be chosen only for a real container whose overhead is not measured.
    rates->setEnabled(current.container != Container::AsDesigned && !current.measuredOverhead);
    return containers;
}
