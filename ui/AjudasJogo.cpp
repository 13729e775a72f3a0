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
    if (FJogo.AcabouDeResolver()) {
        Parabens();
        return;
    }
    // A reader hears when a rule is first broken, not every move after it.
    if (Accao("AccaoErrosAoJogar")->isChecked()) {
        const std::vector<bool> conflitos = FJogo.Conflitos();
        const bool ha = std::find(conflitos.begin(), conflitos.end(), true) != conflitos.end();
        if (ha && !FHaviaConflitos)
            FAnunciador->Anunciar(QStringLiteral("Atenção: há células que quebram uma regra."));
        FHaviaConflitos = ha;
    }
}

void TFormMain::Parabens() {
    FRelogio.Correr(false);
    ActualizarRelogio();
    FGrelha->Actualizar();
    const QString parabens = QStringLiteral("Parabéns! Puzzle resolvido correctamente.");
    const QString resumo = QStringLiteral("Tempo: %1. %2.")
                               .arg(QString::fromStdString(TempoRelogio(FRelogio.Milissegundos())))
                               .arg(QString::fromStdString(
                                   Contagem(FJogo.DicasUsadas(), "dica usada", "dicas usadas")));
    Relatar({parabens, resumo});
    if (!FResolucaoContada) {
        FResolucaoContada = true;
        FEstatisticas.Juntar({FJogo.Board()->Size(), FJogo.Dificuldade(), FRelogio.Milissegundos(),
                              FJogo.DicasUsadas(), FJogo.SolucaoVista()});
        try {
            QDir().mkpath(PastaDados());
            EscreverFicheiroInteiro(CaminhoSistema(FicheiroEstatisticas()), FEstatisticas.Texto());
        } catch (const std::exception& e) {
            Relatar({parabens, resumo, QStringLiteral("Não foi possível guardar as estatísticas."),
                     QString::fromStdString(MensagemDeErro(e))});
        }
    }
    // A solved game is no longer one to resume.
    FTemporizadorEmCurso->stop();
    QFile::remove(FicheiroJogoEmCurso());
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

qint64 TFormMain::TempoDeJogo() const {
    return FRelogio.Milissegundos();
}

void TFormMain::ComecarRelogio() {
    FRelogio.Recomecar(FJogo.TempoJogado());
    FResolucaoContada = FJogo.Estado() == gsSolved;
    FHaviaConflitos = false;
    ActualizarRelogio();
}

void TFormMain::ActualizarRelogio() {
    // The clock runs while the player can play: not minimised, no question open, not solved.
    const bool corre = FJogo.Board() && FJogo.Estado() != gsSolved && isVisible() &&
                       !isMinimized() && !QApplication::activeModalWidget();
    FRelogio.Correr(corre);
    FJogo.DefinirTempoJogado(FRelogio.Milissegundos());
    FLabelRelogio->setVisible(Accao("AccaoRelogio")->isChecked());
    FLabelRelogio->setText(QString::fromStdString(TempoRelogio(FRelogio.Milissegundos())));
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
    if (!FJogo.Board() || FJogo.Estado() == gsSolved)
        return;
    FJogo.DefinirTempoJogado(FRelogio.Milissegundos());
    // Never in the way of play: a failure here is not the player's concern until the next start.
    try {
        QDir().mkpath(PastaDados());
        EscreverFicheiroInteiro(CaminhoSistema(FicheiroJogoEmCurso()),
                                FJogo.TextoEmCurso(CaminhoSistema(FFicheiroJogo)));
    } catch (const std::exception&) {
    }
}

bool TFormMain::RetomarEmCurso() {
    const QString caminho = FicheiroJogoEmCurso();
    if (!QFileInfo::exists(caminho))
        return false;
    try {
        std::string ficheiro;
        FJogo.Retomar(LerFicheiroLimitado(CaminhoSistema(caminho), LimiteFicheiroTexto), ficheiro);
        FFicheiroJogo = ficheiro.empty() ? QString() : QFile::decodeName(ficheiro.c_str());
        return true;
    } catch (const std::exception& e) {
        QFile::remove(caminho);
        Relatar({QStringLiteral("Não foi possível retomar o último jogo; começa um puzzle novo."),
                 QString::fromStdString(MensagemDeErro(e))});
        return false;
    }
}

void TFormMain::LerEstatisticas() {
    const QString caminho = FicheiroEstatisticas();
    if (!QFileInfo::exists(caminho))
        return;
    try {
        FEstatisticas =
            TEstatisticas::Ler(LerFicheiroLimitado(CaminhoSistema(caminho), LimiteFicheiroTexto));
    } catch (const std::exception&) {
        FEstatisticas = {};
        Relatar({QStringLiteral("As estatísticas estavam danificadas e recomeçam do zero.")});
    }
}

void TFormMain::MostrarEstatisticas() {
    TFormEstatisticas janela(FEstatisticas, this);
    FDialogos->MostrarModal(janela);
}

// ------------------------------------------------------------------ options and zoom

void TFormMain::AplicarOpcoes() {
    for (QAction* accao : FAccoes) {
        const TComandoJanela& comando = ComandoJanela(accao->objectName().toLatin1().constData());
        if (comando.Opcao >= 0)
            FDefinicoes->DefinirInteiro(static_cast<TChaveDefinicao>(comando.Opcao),
                                        accao->isChecked() ? 1 : 0);
    }
    FGrelha->DefinirCoordenadas(Accao("AccaoCoordenadas")->isChecked());
    FJogo.MostrarConflitos(Accao("AccaoErrosAoJogar")->isChecked());
    FJogo.DefinirDicas(Accao("AccaoDicasGraduais")->isChecked(),
                       Accao("AccaoErrosPrimeiro")->isChecked());
    FHaviaConflitos = false;
    ActualizarRelogio();
    AjustarGrelha();
    FGrelha->Actualizar();
}

void TFormMain::DefinirZoom(int AZoom) {
    const TDefinicao& definicao = Definicao(dfZoom);
    FZoom = std::clamp(AZoom, definicao.Minimo, definicao.Maximo);
    FDefinicoes->DefinirInteiro(dfZoom, FZoom);
    AjustarGrelha();
}

void TFormMain::Aumentar() {
    DefinirZoom(FZoom + 1);
}

void TFormMain::Diminuir() {
    DefinirZoom(FZoom - 1);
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
