/*
 * Decodes the name and encodes it back: bytes lost in decoding cannot return, so any difference
 * from the original yields the message.
 */
#include "comandos/NomeFicheiro.h"

#include "logic/sistema/Formatar.h"

#include <QFile>

namespace ombrix {

QString MotivoNomeIlegivel(const QByteArray& ANome) {
    if (QFile::encodeName(QFile::decodeName(ANome)) == ANome)
        return {};
    return QString::fromStdString(
        Formatar("O nome \"%s\" não está em UTF-8 e a janela só abre ficheiros com nomes em UTF-8: "
                 "mude-lhe o nome (por exemplo, com convmv) ou use o ombrix-cli, que o abre.",
                 Citar(ANome.toStdString(), 200).c_str()));
}

} // namespace ombrix
