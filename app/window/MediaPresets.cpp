// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "MediaPresets.h"

#include <NValEdit/NValEdit.h>

#include <QCoreApplication>
#include <QMenu>

namespace {

struct Medium {
    const char *name;
    int mbytes;
};

constexpr Medium Media[] = {
    {"CD-R", 700},      {"DVD 4.7 GB", 4700},     {"DVD DL 8.5 GB", 8500},
    {"BD 25 GB", 25000}, {"BD DL 50 GB", 50000}, {"BD XL 100 GB", 100000},
};

} // namespace

QMenu *AddMediaPresets(QMenu *menu, TNValEdit *capacity)
{
    menu->addSeparator();
    QMenu *media = menu->addMenu(QCoreApplication::translate("MediaPresets", "メディアの容量"));
    for (const Medium &medium : Media) {
        const QString text = QCoreApplication::translate("MediaPresets", "%1（%2 MBytes）")
                                 .arg(QString::fromLatin1(medium.name))
                                 .arg(medium.mbytes);
        QObject::connect(media->addAction(text), &QAction::triggered, capacity,
                         [capacity, mbytes = medium.mbytes] { capacity->SetValue(mbytes); });
    }
    return media;
}
