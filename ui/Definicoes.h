// The settings of logic/jogo/Definicoes.h kept between runs with QSettings. A value that is
// missing, unreadable or out of range reads as its default; a value is written only when it
// changes.
#pragma once

#include "logic/jogo/Definicoes.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;

namespace ombrix {

class TDefinicoes {
public:
    // The user's settings of the application (organisation and application names set once at
    // start); another store for the tests.
    TDefinicoes();
    explicit TDefinicoes(std::unique_ptr<QSettings> AArmazem);
    ~TDefinicoes();
    TDefinicoes(const TDefinicoes&) = delete;
    TDefinicoes& operator=(const TDefinicoes&) = delete;

    std::int32_t Inteiro(TChaveDefinicao AChave) const;
    QString Texto(TChaveDefinicao AChave) const;
    QByteArray Bytes(TChaveDefinicao AChave) const;

    void DefinirInteiro(TChaveDefinicao AChave, std::int32_t AValor);
    void DefinirTexto(TChaveDefinicao AChave, const QString& AValor);
    void DefinirBytes(TChaveDefinicao AChave, const QByteArray& AValor);

private:
    std::unique_ptr<QSettings> FArmazem;
};

} // namespace ombrix
