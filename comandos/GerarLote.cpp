/*
 * Turns a batch configuration into one PDF: a title check, then generation puzzle by puzzle
 * through the caller's callback, then the export of the boards obtained. A puzzle left without a
 * board is counted and skipped, so a partial batch is still exported, while a cancellation or an
 * empty batch returns before the export starts. Every normal return carries its report in
 * Mensagem, and Exportado turns true only once the PDF export has returned without throwing.
 */
#include "comandos/GerarLote.h"

#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "render/Pdf.h"
#include "render/Texto.h"
#include "render/TituloCapa.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <vector>

namespace ombrix {

namespace {

QString Puzzles(int AQuantos) {
    return QString::fromStdString(Contagem(AQuantos, "puzzle", "puzzles"));
}

} // namespace

QString SubtituloLote(const TConfiguracaoLote& AConfiguracao) {
    return AConfiguracao.Modo == mdlProgressivo ? QStringLiteral("Progressivo")
                                                : NomeNivel(AConfiguracao.Dificuldade);
}

TResultadoLote GerarEExportarLote(const TConfiguracaoLote& AConfiguracao,
                                  const std::string& AFicheiro, const TGerarPuzzle& AGerar,
                                  const TProgressoLote& AProgresso,
                                  const TOmbrixCancelar& ACancelar) {
    // An empty ACancelar means the batch cannot be cancelled; AProgresso is called without such a
    // test, so it must hold a callable.
    const auto cancelado = [&] { return ACancelar && ACancelar(); };
    QElapsedTimer cronometro;
    cronometro.start();
    const std::int32_t tamanho = AConfiguracao.Tamanho;
    const std::int32_t quantidade = AConfiguracao.Quantidade;
    std::vector<std::unique_ptr<TOmbrixBoard>> boards;
    std::vector<TOmbrixDificuldade> dificuldades;
    TResultadoLote resultado;
    // Before any generation: a title that cannot be on the cover would waste it all.
    if (const QString motivo = MotivoTituloRecusado(AConfiguracao.Titulo); !motivo.isEmpty()) {
        resultado.Mensagem = {QStringLiteral("Não foi possível exportar o PDF."), motivo};
        return resultado;
    }

    for (std::int32_t p = 1; p <= quantidade; ++p) {
        // p counts from 1 for the progress lines, but the progression takes a position from 0: in
        // a batch of 20, puzzle 1 passes 0 and puzzle 20 passes 19.
        const TOmbrixDificuldade nivel = AConfiguracao.Modo == mdlProgressivo
                                             ? DificuldadeProgressiva(p - 1, quantidade)
                                             : AConfiguracao.Dificuldade;
        std::unique_ptr<TOmbrixBoard> board;
        TOmbrixResultadoGeracao geracao;
        // Ends at the first board, after three empty results or on cancellation, which is polled
        // before each call.
        for (int tentativa = 0; tentativa < TentativasPorPuzzle && !board && !cancelado();
             ++tentativa) {
            AProgresso(QStringLiteral("A gerar puzzle %1 de %2 (%3x%3 / %4)...")
                           .arg(p)
                           .arg(quantidade)
                           .arg(tamanho)
                           .arg(NomeNivel(nivel)));
            board = AGerar(tamanho, nivel, geracao);
        }
        // Tested before the board is: a cancelled puzzle may have none and would otherwise count
        // as a failure. A board just finished is dropped with the earlier ones.
        if (cancelado()) {
            resultado.Mensagem = {
                QStringLiteral("Exportação do lote cancelada — nenhum PDF foi escrito.")};
            return resultado;
        }
        if (!board) {
            ++resultado.Falhas;
            continue;
        }
        boards.push_back(std::move(board));
        // The level the generation reported, which goes to the PDF instead of the one requested.
        // Both vectors grow together, so a skipped puzzle leaves their indices matched.
        dificuldades.push_back(geracao.Dificuldade);
    }

    if (boards.empty()) {
        resultado.Mensagem = {QStringLiteral(
            "Não foi possível gerar nenhum puzzle com esta configuração — PDF não criado.")};
        return resultado;
    }
    AProgresso(QStringLiteral("A criar o PDF..."));
    // Borrowed pointers: boards keeps the ownership and has to outlive the export.
    std::vector<const TOmbrixBoard*> lista;
    for (const auto& board : boards)
        lista.push_back(board.get());
    try {
        ExportarLotePdf(lista, dificuldades, AConfiguracao.Titulo, SubtituloLote(AConfiguracao),
                        AFicheiro, AConfiguracao.Explicadas);
    } catch (const std::exception& e) {
        resultado.Mensagem = {QStringLiteral("Não foi possível exportar o PDF."),
                              QString::fromStdString(MensagemDeErro(e))};
        return resultado;
    }
    resultado.Exportado = true;
    resultado.Puzzles = static_cast<int>(boards.size());
    const QString nome = QFileInfo(QFile::decodeName(AFicheiro.c_str())).fileName();
    // The time appears only when no puzzle failed; it runs from before the title check, so it
    // covers generation and export.
    if (resultado.Falhas == 0)
        resultado.Mensagem = {QStringLiteral("Lote exportado: %1 em %2 (%3s).")
                                  .arg(Puzzles(resultado.Puzzles))
                                  .arg(nome)
                                  .arg(QLocale().toString(
                                      static_cast<double>(cronometro.elapsed()) / 1000.0, 'f', 1))};
    else
        resultado.Mensagem = {
            QStringLiteral("Lote exportado: %1 (%2) em %3.")
                .arg(Puzzles(resultado.Puzzles))
                .arg(QString::fromStdString(Contagem(resultado.Falhas, "falhou", "falharam")))
                .arg(nome)};
    return resultado;
}

} // namespace ombrix
