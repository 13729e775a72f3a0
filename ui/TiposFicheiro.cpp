/*
 * Gives file dialogs an icon and a type name for each entry without opening the file. An entry is
 * sorted into drive, folder or file, and that kind is turned into a standard icon of the
 * application's current style. Type names come from the suffix, folders apart.
 */
#include "ui/TiposFicheiro.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QStyle>

namespace ombrix {

namespace {

QIcon IconeDoEstilo(QStyle::StandardPixmap AIcone) {
    return QApplication::style()->standardIcon(AIcone);
}

} // namespace

QIcon TTiposFicheiro::icon(IconType ATipo) const {
    switch (ATipo) {
    case Computer:
        return IconeDoEstilo(QStyle::SP_ComputerIcon);
    case Desktop:
        return IconeDoEstilo(QStyle::SP_DesktopIcon);
    case Trashcan:
        return IconeDoEstilo(QStyle::SP_TrashIcon);
    case Network:
        return IconeDoEstilo(QStyle::SP_DriveNetIcon);
    case Drive:
        return IconeDoEstilo(QStyle::SP_DriveHDIcon);
    case Folder:
        return IconeDoEstilo(QStyle::SP_DirIcon);
    case File:
        break;
    }
    // Files end here, as would a value outside the cases, so there is always an icon to return.
    return IconeDoEstilo(QStyle::SP_FileIcon);
}

QIcon TTiposFicheiro::icon(const QFileInfo& AInfo) const {
    // Tested before isDir: a root is a directory too and would get the folder's icon.
    if (AInfo.isRoot())
        return icon(Drive);
    return icon(AInfo.isDir() ? Folder : File);
}

QString TTiposFicheiro::type(const QFileInfo& AInfo) const {
    if (AInfo.isDir())
        return QStringLiteral("Pasta");
    // Only what follows the last dot counts, in lower case so that "JOGO.OBX" matches too.
    // "copia.tar.gz" matches none of the names and becomes "Ficheiro GZ".
    const QString extensao = AInfo.suffix().toLower();
    if (extensao == QLatin1String("obx"))
        return QStringLiteral("Jogo Ombrix");
    if (extensao == QLatin1String("pdf"))
        return QStringLiteral("Documento PDF");
    if (extensao == QLatin1String("txt"))
        return QStringLiteral("Documento de texto");
    if (extensao.isEmpty())
        return QStringLiteral("Ficheiro");
    return QStringLiteral("Ficheiro %1").arg(AInfo.suffix().toUpper());
}

} // namespace ombrix
