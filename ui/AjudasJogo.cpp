// The main window's aids at the board: marks, the solved board noticed, the clock, the
// statistics, the game in progress kept and resumed, errors as they happen, zoom, printing and
// puzzles by number.
#include "ui/JanelaPrincipal.h"

#include "logic/sistema/Formatar.h"
#include "logic/sistema/Sistema.h"
#include "render/Pdf.h"
#include "render/Texto.h"
#include "ui/Anunciador.h"
#include "ui/Dados.h"
#include "ui/GrelhaOmbrix.h"
#include "ui/Impressao.h"
#include "ui/JanelaComum.h"
#include "ui/JanelaEstatisticas.h"
#include "ui/Trabalho.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPrinter>
#include <QTimer>

#include <algorithm>

namespace ombrix {

// ------------------------------------------------------------------ marks and the solved board

void TFormMain::MarcarCelulaActual() {
    MarcarCelula(FGrelha->LinhaActual(), FGrelha->ColunaActual());
}

void TFormMain::MarcarCelula(int ARow, int ACol) {
    JogarNaCelula(ARow, ACol, &TJogo::AlternarMarca);
}

void TFormMain::DepoisDeJogar() {
    ActualizarIdentificacao();
    AgendarGuardarEmCurso();
    if (std::optional<TResolucao> resolucao = std::exchange(FParabensPorDar, std::nullopt)) {
        Parabens(*resolucao);
        return;
    }
    // A reader hears when a rule is first broken, not every move after it.
    if (FDefinicoes->Inteiro(dfErrosAoJogar)) {
        const std::vector<bool> conflitos = FJogo.Conflitos();
        const bool ha = std::find(conflitos.begin(), conflitos.end(), true) != conflitos.end();
        if (ha && !FHaviaConflitos)
            FAnunciador->Anunciar(QStringLiteral("Atenção: há células que quebram uma regra."));
        FHaviaConflitos = ha;
    }
}

void TFormMain::Parabens(const TResolucao& AResolucao) {
    ActualizarRelogio();
    FGrelha->Actualizar();
    const QString parabens = QStringLiteral("Parabéns! Puzzle resolvido correctamente.");
    const QString resumo =
        QStringLiteral("Tempo: %1. %2.")
            .arg(QString::fromStdString(TempoRelogio(AResolucao.Milissegundos)))
            .arg(QString::fromStdString(Contagem(AResolucao.Dicas, "dica usada", "dicas usadas")));
    QStringList linhas{parabens, resumo};
    for (const std::string& aviso : AResolucao.Avisos)
        linhas << QString::fromStdString(aviso);
    Relatar(linhas);
    FTemporizadorEmCurso->stop();
    FDialogos->Informar(parabens + QLatin1Char('\n') + resumo);
}

// ------------------------------------------------------------------ the checkpoint

void TFormMain::MarcarPonto() {
    if (!FJogo.PodeMudarSombreado())
        return;
    FJogo.MarcarPonto();
    FGrelha->Actualizar();
    Relatar({QStringLiteral("Ponto marcado: as células que mudar a seguir ficam contornadas a "
                            "laranja; \"Voltar ao ponto\" repõe-nas.")});
}

void TFormMain::VoltarAoPonto() {
    MostrarJogada(FJogo.VoltarAoPonto());
}

// ------------------------------------------------------------------ the clock

void TFormMain::ActualizarRelogio() {
    // The player can play while the window is shown, not minimised, with no question open.
    FJogo.DefinirPodeJogar(isVisible() && !isMinimized() && !QApplication::activeModalWidget());
    FLabelRelogio->setVisible(FDefinicoes->Inteiro(dfRelogio) != 0);
    FLabelRelogio->setText(QString::fromStdString(TempoRelogio(FJogo.TempoJogado())));
}

void TFormMain::changeEvent(QEvent* AEvento) {
    QMainWindow::changeEvent(AEvento);
    if (AEvento->type() == QEvent::WindowStateChange)
        ActualizarRelogio();
}

// ------------------------------------------------------------------ the game in progress

void TFormMain::AgendarGuardarEmCurso() {
    if (FJogo.Board() && FJogo.Estado() != gsSolved)
        FTemporizadorEmCurso->start();
}

void TFormMain::GuardarEmCurso() {
    // Never in the way of play: a failure is said once, and the game goes on.
    try {
        FJogo.GuardarEmCurso();
    } catch (const std::exception& e) {
        if (std::exchange(FEmCursoFalhou, true))
            return;
        Relatar({QStringLiteral("Não foi possível guardar o jogo em curso na pasta de dados."),
                 QString::fromStdString(MensagemDeErro(e))});
    }
}

void TFormMain::MostrarEstatisticas() {
    // As they are on disk: other windows' games too.
    TLinhas avisos;
    const TEstatisticas estatisticas = FJogo.Estatisticas(avisos);
    if (!avisos.empty())
        Relatar(avisos);
    TFormEstatisticas janela(estatisticas, this);
    FDialogos->MostrarModal(janela);
}

// ------------------------------------------------------------------ options and zoom

void TFormMain::AplicarOpcoes() {
    const TDefinicoes& d = *FDefinicoes;
    FGrelha->DefinirCoordenadas(d.Inteiro(dfCoordenadas) != 0);
    FJogo.MostrarConflitos(d.Inteiro(dfErrosAoJogar) != 0);
    FJogo.DefinirDicas(d.Inteiro(dfDicasGraduais) != 0, d.Inteiro(dfErrosPrimeiro) != 0);
    FHaviaConflitos = false;
    ActualizarRelogio();
    AjustarGrelha();
    FGrelha->Actualizar();
}

void TFormMain::DefinirZoom(int AZoom) {
    const TDefinicao& definicao = Definicao(dfZoom);
    FDefinicoes->DefinirInteiro(dfZoom, std::clamp(AZoom, definicao.Minimo, definicao.Maximo));
    AjustarGrelha();
}

void TFormMain::Aumentar() {
    DefinirZoom(FDefinicoes->Inteiro(dfZoom) + 1);
}

void TFormMain::Diminuir() {
    DefinirZoom(FDefinicoes->Inteiro(dfZoom) - 1);
}

void TFormMain::TamanhoNormal() {
    DefinirZoom(0);
}

// ------------------------------------------------------------------ printing, puzzles by number

void TFormMain::Imprimir() {
    if (!FJogo.Board())
        return;
    QPrinter impressora;
    PrepararImpressora(impressora);
    if (!FDialogos->Imprimir(impressora))
        return;
    TDestinoImpressora destino(impressora);
    DesenharPuzzlePdf(destino, *FJogo.Board(), FJogo.Dificuldade());
    Relatar({QStringLiteral("Puzzle enviado para a impressora.")});
}

void TFormMain::PuzzleNumero() {
    QString texto;
    if (!PodeSubstituir() ||
        !FDialogos->PedirTexto(QStringLiteral("Número do puzzle (o mesmo número dá o mesmo "
                                              "puzzle, no tamanho e no nível seleccionados):"),
                               texto))
        return;
    bool lido = false;
    const qulonglong numero = texto.trimmed().toULongLong(&lido);
    if (!lido) {
        Relatar({QStringLiteral("\"%1\" não é um número de puzzle: escreva só algarismos.")
                     .arg(texto.trimmed().left(40))});
        return;
    }
    GerarNovoPuzzle(numero);
}

void TFormMain::PuzzleDoDia() {
    if (!PodeSubstituir())
        return;
    // The date as a number, 20261217: every player gets the same puzzle on the same day.
    GerarNovoPuzzle(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")).toULongLong());
}

} // namespace ombrix
