// The batch export shared by the window and the command line: generate each puzzle of the batch
// with up to three attempts, then write the booklet, reporting progress and the final lines.
#pragma once

#include "logic/geracao/Gerador.h"
#include "logic/geracao/Lote.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ombrix {

struct TConfiguracaoLote {
    std::int32_t Tamanho = 9;
    std::int32_t Quantidade = QuantidadeMaximaLote;
    TModoDificuldadeLote Modo = mdlProgressivo;
    TOmbrixDificuldade Dificuldade = odMedio; // of a fixed batch
    QString Titulo;
    bool Explicadas = false; // a section with each puzzle's explained solution
};

// One generation call of the batch: a board of that size and level, or nothing.
using TGerarPuzzle = std::function<std::unique_ptr<TOmbrixBoard>(
    std::int32_t ATamanho, TOmbrixDificuldade ADificuldade, TOmbrixResultadoGeracao& AResultado)>;

// Receives each progress line; the window also lets itself repaint there.
using TProgressoLote = std::function<void(const QString& ALinha)>;

struct TResultadoLote {
    bool Exportado = false;
    int Puzzles = 0;
    int Falhas = 0;
    QStringList Mensagem; // the final report, one or two lines
};

inline constexpr int TentativasPorPuzzle = 3;

// Writes the booklet to AFicheiro, the path's bytes (shown in messages by its name without
// folder). A failure of
// the PDF export is reported in the result; an exception from generation passes through after
// every generated board has been freed.
// ACancelar, when given, is polled between generation calls: once it says so, nothing is written
// and the old file stays (the generation call itself should poll it too).
TResultadoLote GerarEExportarLote(const TConfiguracaoLote& AConfiguracao,
                                  const std::string& AFicheiro, const TGerarPuzzle& AGerar,
                                  const TProgressoLote& AProgresso,
                                  const TOmbrixCancelar& ACancelar = {});

// The subtitle of the booklet: "Progressivo", or the fixed level's name.
QString SubtituloLote(const TConfiguracaoLote& AConfiguracao);

} // namespace ombrix
