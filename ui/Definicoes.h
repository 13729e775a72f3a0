// The settings of logic/jogo/Definicoes.h kept between runs with QSettings. A value that is
// missing, unreadable or out of range reads as its default; a value is written only when it
// changes. The file is read only when it is a regular file of sane size: a FIFO, a folder or a
// huge file there is left alone and the settings of that run live in memory only.
#pragma once

#include "logic/jogo/Definicoes.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QSettings;
class QTemporaryDir;

namespace ombrix {

class TDefinicoes {
public:
    // The user's settings file (organisation and application names set once at start).
    TDefinicoes();
    // The settings of AFicheiro: a symbolic link there is replaced by a file of its own, never
    // written through; a file that cannot be read as settings is not opened at all.
    explicit TDefinicoes(const QString& AFicheiro);
    // Another store, for the tests.
    explicit TDefinicoes(std::unique_ptr<QSettings> AArmazem);
    ~TDefinicoes();
    TDefinicoes(const TDefinicoes&) = delete;
    TDefinicoes& operator=(const TDefinicoes&) = delete;

    // What the player should know about the settings file: why it was not read, or why choices
    // will not be kept; empty when all is well.
    const QString& Aviso() const { return FAviso; }

    std::int32_t Inteiro(TChaveDefinicao AChave) const;
    QString Texto(TChaveDefinicao AChave) const;
    QByteArray Bytes(TChaveDefinicao AChave) const;

    void DefinirInteiro(TChaveDefinicao AChave, std::int32_t AValor);
    void DefinirTexto(TChaveDefinicao AChave, const QString& AValor);
    void DefinirBytes(TChaveDefinicao AChave, const QByteArray& AValor);

private:
    std::unique_ptr<QTemporaryDir> FMemoria; // the store of a run whose file was left alone
    std::unique_ptr<QSettings> FArmazem;
    QString FAviso;
};

} // namespace ombrix
