// SPDX-FileCopyrightText: 2026 The Quorvane developers
// SPDX-License-Identifier: MIT
#include "MediaPresets.h"

#include "Calculation.h"
#include "Dialogs.h"
#include "Exception.h"
#include "Units.h"

#include <NValEdit/NValEdit.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMenu>

#include <cmath>

namespace {

// The field's tenths of an MByte.
constexpr long double BytesPerTenth = BytesPerMByte / 10;

long double MBytesRoundedDown(qint64 bytes)
{
    return std::floor(static_cast<long double>(bytes) / BytesPerTenth) / 10;
}

} // namespace

long double DataDiscMBytes(Medium medium)
{
    return MBytesRoundedDown(UsableBytes(medium, DiscUse::Data, 1));
}

QMenu *AddMediaPresets(QMenu *menu, TNValEdit *capacity)
{
    menu->addSeparator();
    QMenu *media = menu->addMenu(QCoreApplication::translate("MediaPresets", "メディアの記憶容量"));
    for (const MediumFacts &facts : AllMedia()) {
        const long double mbytes = DataDiscMBytes(facts.medium);
        const QString text = QCoreApplication::translate("MediaPresets", "%1（%2 MBytes）")
                                 .arg(MediumCaption(facts.medium), ResultText(Quantity::Capacity, mbytes));
        // The field is the connection's context, so the handler cannot run once the field its
        // pointer refers to is destroyed. It sets the same number the entry's caption was made
        // from.
        QObject::connect(media->addAction(text), &QAction::triggered, capacity,
                         [capacity, mbytes] { capacity->SetValue(mbytes); });
    }
    media->addSeparator();
    QObject::connect(media->addAction(QCoreApplication::translate("MediaPresets", "フォルダーの空き容量…")),
                     &QAction::triggered, capacity, [capacity] {
                         // AskFolderSpace may throw, and an exception must not travel through Qt's
                         // signal delivery; Guarded shows the error here instead. After an error
                         // or a cancelled dialog the field keeps its value.
                         rtl::Guarded([capacity] {
                             if (const auto space = AskFolderSpace(capacity->window()))
                                 capacity->SetValue(MBytesRoundedDown(space->freeBytes));
                         });
                     });
    return media;
}

std::optional<FolderSpace> AskFolderSpace(QWidget *parent)
{
    const QString folder = QFileDialog::getExistingDirectory(
        parent, QCoreApplication::translate("MediaPresets", "空き容量を調べるフォルダー"), QDir::homePath());
    // The dialog returns an empty path when the user cancels, which is no error and so raises
    // nothing.
    if (folder.isEmpty())
        return std::nullopt;
    const std::optional<qint64> freeBytes = FolderFreeBytes(folder);
    // This tests whether there is an answer, not its size: a full disk's 0 bytes is a valid result
    // and is passed on.
    if (!freeBytes)
        throw rtl::Exception(QCoreApplication::translate("MediaPresets", "%1 の空き容量を読めません")
                                 .arg(QDir::toNativeSeparators(folder)));
    return FolderSpace{folder, *freeBytes};
}
