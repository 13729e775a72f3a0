// The icons and type names of the file dialogs, decided by a file's name alone: Qt's own provider
// reads files to guess their type, and reading some (a FIFO, /proc/kmsg) blocks the window.
#pragma once

#include <QAbstractFileIconProvider>

namespace ombrix {

class TTiposFicheiro : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType ATipo) const override;
    QIcon icon(const QFileInfo& AInfo) const override;
    // "Pasta", "Jogo Ombrix", "Documento PDF", "Documento de texto", "Ficheiro XYZ", "Ficheiro".
    QString type(const QFileInfo& AInfo) const override;
};

} // namespace ombrix
