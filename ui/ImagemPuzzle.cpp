#include "ui/ImagemPuzzle.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#ifdef OMBRIX_COM_FOTO
#include "foto/ImportarFoto.h"
#endif

namespace ombrix {

#ifdef OMBRIX_COM_FOTO
const std::size_t LimiteImagem = LimiteFicheiroFoto;

QString FiltroImagens() {
    return QStringLiteral("Imagens (*.png *.jpg *.jpeg)");
}

bool EImagem(const std::string& ABytes) {
    return PareceFoto(ABytes);
}

TImagemLida LerImagem(const std::string& ABytes) {
    TImagemLida lida;
    const TFotoImportada importada = ImportarFoto(ABytes);
    const TFotoLida& foto = importada.Foto;
    if (importada.LeituraEmDuvida)
        lida.Duvida = importada.Motivo();
    if (!foto.Lida()) {
        lida.Motivo = foto.Motivo;
        return lida;
    }
    lida.Tamanho = foto.Tamanho;
    for (const TCelulaLida& c : foto.Celulas) {
        lida.Valores.push_back(c.Valor);
        lida.Foto.Inseguras.push_back(!c.Segura);
    }
    for (std::size_t i = 0; i < 4; ++i)
        lida.Foto.Cantos[i] = QPointF(foto.Cantos[i].X, foto.Cantos[i].Y);
    // Shown the way its orientation tag says, as the reader read it: the outlines then fall on
    // their cells.
    QByteArray bytes =
        QByteArray::fromRawData(ABytes.data(), static_cast<qsizetype>(ABytes.size()));
    QBuffer fonte(&bytes);
    QImageReader leitor(&fonte);
    leitor.setAutoTransform(true);
    lida.Foto.Imagem = leitor.read();
    return lida;
}
#else
const std::size_t LimiteImagem = 0;

QString FiltroImagens() {
    return {};
}

bool EImagem(const std::string&) {
    return false;
}

TImagemLida LerImagem(const std::string&) {
    return {"Esta versão do Ombrix não lê imagens.", 0, {}, {}};
}
#endif

bool EFicheiroImagem(const QString& AFicheiro) {
    QFile ficheiro(AFicheiro);
    // Unbuffered and a few bytes only: a FIFO or a device named by mistake must not block.
    if (FiltroImagens().isEmpty() || !QFileInfo(AFicheiro).isFile() ||
        !ficheiro.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    return EImagem(ficheiro.read(16).toStdString());
}

} // namespace ombrix
