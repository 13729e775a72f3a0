#include "ui/Definicoes.h"

#include <QSettings>

#include <cassert>

namespace ombrix {

TDefinicoes::TDefinicoes() : TDefinicoes(std::make_unique<QSettings>()) {}

TDefinicoes::TDefinicoes(std::unique_ptr<QSettings> AArmazem) : FArmazem(std::move(AArmazem)) {}

TDefinicoes::~TDefinicoes() = default;

std::int32_t TDefinicoes::Inteiro(TChaveDefinicao AChave) const {
    const TDefinicao& definicao = Definicao(AChave);
    assert(definicao.Tipo == tdInteiro);
    // A hand-edited or damaged file may hold anything: only a whole number in range counts.
    bool lido = false;
    const int valor = FArmazem->value(QString::fromLatin1(definicao.Chave)).toInt(&lido);
    if (!lido || valor < definicao.Minimo || valor > definicao.Maximo)
        return definicao.Padrao;
    return valor;
}

QString TDefinicoes::Texto(TChaveDefinicao AChave) const {
    const QVariant valor = FArmazem->value(QString::fromLatin1(Definicao(AChave).Chave));
    return valor.canConvert<QString>() ? valor.toString() : QString();
}

QByteArray TDefinicoes::Bytes(TChaveDefinicao AChave) const {
    const QVariant valor = FArmazem->value(QString::fromLatin1(Definicao(AChave).Chave));
    return valor.canConvert<QByteArray>() ? valor.toByteArray() : QByteArray();
}

void TDefinicoes::DefinirInteiro(TChaveDefinicao AChave, std::int32_t AValor) {
    if (Inteiro(AChave) != AValor)
        FArmazem->setValue(QString::fromLatin1(Definicao(AChave).Chave), AValor);
}

void TDefinicoes::DefinirTexto(TChaveDefinicao AChave, const QString& AValor) {
    if (Texto(AChave) != AValor)
        FArmazem->setValue(QString::fromLatin1(Definicao(AChave).Chave), AValor);
}

void TDefinicoes::DefinirBytes(TChaveDefinicao AChave, const QByteArray& AValor) {
    if (Bytes(AChave) != AValor)
        FArmazem->setValue(QString::fromLatin1(Definicao(AChave).Chave), AValor);
}

} // namespace ombrix
